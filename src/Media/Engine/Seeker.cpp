#include "Media/Engine/Seeker.h"

namespace rovane::media {

void Seeker::request(double seconds) {
    request_ = std::max(0.0, seconds);
    parts_.state.wake();
    parts_.videoPackets.wake();
    parts_.audioPackets.wake();
}

bool Seeker::seekIfRequested(bool live) {
    const double target = request_.exchange(NAN);
    return !std::isnan(target) && !live && seekTo(target);
}

bool Seeker::seekTo(double target) {
    if (!reader_.seekTo(target)) {
        // The reader goes on from where it was, and the player's seek is over all the same.
        parts_.events.post(EngineEvent::Kind::Seeked);
        return false;
    }
    parts_.flushQueues();
    bool stallEnded = false;
    {
        EngineState& state = parts_.state;
        std::lock_guard lock(state.mutex);
        if (parts_.output)
            parts_.output->flush();
        parts_.clock.reset();
        state.ended = false;
        state.soundEnded = false;
        state.finishPosted = false;
        // A stall that began before the device opened stopped the clock; the seek ends the stall, so no
        // refill will start the clock again.
        stallEnded = std::exchange(state.buffering, false);
        if (stallEnded)
            parts_.clock.setRunning(!state.paused);
        if (parts_.output)
            parts_.output->setStarved(false);
        state.showNextAtOnce = true;
        state.dropBefore = target + reader_.startTime();
    }
    // The player waits no longer, as after a refill; it stalls again if the new place does not come.
    if (stallEnded)
        parts_.events.post(EngineEvent::Kind::Playable);
    parts_.events.post(EngineEvent::Kind::Seeked);
    return true;
}

}  // namespace rovane::media
