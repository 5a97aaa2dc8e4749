#pragma once

#include "Media/Engine/EngineState.h"
#include "Media/Engine/PacketRouter.h"

#include <chrono>

namespace rovane::media {

/// When a stream has stalled, when it has enough to play on, and when a live stream that fell too far
/// behind skips ahead.
class BufferingPolicy {
public:
    BufferingPolicy(EngineParts parts, PacketRouter& router, std::chrono::milliseconds liveDelayLimit);

    /// A decoder or the sound device found nothing to play.
    void startBuffering();
    void endBufferingWhenFilled() { endBufferingWhenFilled(false); }
    /// After a picture: only where no sound device sets the pace.
    void endBufferingWhenPicturesFilled() { endBufferingWhenFilled(true); }
    void catchUpWhenBehind();

private:
    void endBufferingWhenFilled(bool unlessSoundPlays);
    /// The stream's time that waits to be played: the sound's when a device plays it, else the picture's.
    double waitingSeconds() const;

    EngineParts parts_;
    PacketRouter& router_;
    const std::chrono::milliseconds liveDelayLimit_;
};

}  // namespace rovane::media
