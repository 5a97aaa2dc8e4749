#pragma once

#include <chrono>
#include <mutex>
#include <optional>

namespace rovane::media {

/// The stream's time that the picture follows: the sound's when a device plays it, else the wall clock's.
class PlaybackClock {
public:
    using Instant = std::chrono::steady_clock::time_point;

    /// The sound device took samples from `streamTime` at `at`; they are heard `latency` seconds later,
    /// and last `span` seconds.
    void heard(double streamTime, Instant at, double latency, double span);
    /// Runs on its own from `streamTime`, now.
    void startFrom(double streamTime);
    void setRunning(bool running);
    void reset();

    /// Nothing until the clock has been set.
    std::optional<double> now() const;

private:
    mutable std::mutex mutex_;
    std::optional<double> anchor_;
    Instant anchoredAt_;
    /// How far the clock may run past its anchor: the span of sound last handed over, or for ever.
    std::optional<double> reach_;
    bool running_ = true;
};

}  // namespace rovane::media
