#include "Media/Engine/BufferingPolicy.h"

namespace rovane::media {
namespace {

/// A stalled stream plays again once this much is waiting.
constexpr double kRefill = 0.5;

}  // namespace

BufferingPolicy::BufferingPolicy(EngineParts parts, PacketRouter& router,
                                 std::chrono::milliseconds liveDelayLimit)
    : parts_(parts), router_(router), liveDelayLimit_(liveDelayLimit) {}

void BufferingPolicy::startBuffering() {
    EngineState& state = parts_.state;
    {
        std::lock_guard lock(state.mutex);
        if (!state.started || state.ended || state.buffering || state.closed)
            return;
        state.buffering = true;
        if (parts_.output)
            parts_.output->setStarved(true);
        else
            parts_.clock.setRunning(false);
    }
    parts_.events.post(EngineEvent::Kind::Stalled);
}

void BufferingPolicy::endBufferingWhenFilled(bool unlessSoundPlays) {
    EngineState& state = parts_.state;
    {
        // The device comes under this lock, while the picture may already play.
        std::lock_guard lock(state.mutex);
        if ((unlessSoundPlays && parts_.output) || !state.buffering || waitingSeconds() < kRefill)
            return;
        state.buffering = false;
        if (parts_.output)
            parts_.output->setStarved(false);
        // Also with a device: a stall that began before the device opened stopped the clock.
        parts_.clock.setRunning(!state.paused);
    }
    parts_.events.post(EngineEvent::Kind::Playable);
}

void BufferingPolicy::catchUpWhenBehind() {
    // Paused, the picture stands still: what comes meanwhile waits, and the skip comes once it plays on.
    if (parts_.state.paused || waitingSeconds() * 1000 <= static_cast<double>(liveDelayLimit_.count()))
        return;
    router_.skipToKeyFrame(parts_.flushQueues());
    std::lock_guard lock(parts_.state.mutex);
    if (parts_.output)
        parts_.output->flush();
    parts_.clock.reset();
    parts_.state.showNextAtOnce = true;
    ++parts_.state.statistics.catchUps;
}

double BufferingPolicy::waitingSeconds() const {
    if (parts_.output)
        return parts_.audioPackets.bufferedSeconds() + parts_.output->bufferedSeconds();
    return parts_.videoPackets.bufferedSeconds();
}

}  // namespace rovane::media
