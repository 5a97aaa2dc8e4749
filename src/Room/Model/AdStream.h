#pragma once

namespace rovane {

class RVPlayLiveModel;

/// What a room's video ads need of its stream; each room's playback gives it.
class AdStream {
public:
    /// Null until the room's first line is known.
    virtual const RVPlayLiveModel* liveModel() const = 0;
    virtual void play() = 0;
    /// The ad takes the stream's place, which plays again when the ad ends.
    virtual void stopForAd() = 0;
    /// The player has a stream that the interactive layer's own ads pause.
    virtual bool hasStream() const = 0;
    virtual void pausePlayer() = 0;
    virtual void resumePlayer() = 0;

protected:
    ~AdStream() = default;
};

}  // namespace rovane
