#pragma once

#include "Platform/Clock.h"

namespace rovane {

/// Counts seconds down to 0. Starting it again restarts the one timer.
class Countdown {
public:
    /// `tick` gets each new count, the first after a second and 0 last.
    void start(int seconds, std::function<void(int remaining)> tick) {
        remaining_ = seconds;
        timer_.startRepeating(1s, [this, tick = std::move(tick)] {
            remaining_ = std::max(remaining_, 1) - 1;
            if (remaining_ == 0)
                timer_.stop();
            tick(remaining_);
        });
    }

    void stop() { timer_.stop(); }
    bool isRunning() const { return timer_.isActive(); }
    int remaining() const { return remaining_; }

private:
    Timer timer_;
    int remaining_ = 0;
};

}  // namespace rovane
