#pragma once

#include <QRect>

#include <memory>

namespace rovane {

class RVSuspendPlayer;

/// The player of a room page, as the room session and the mini player see it: the game room's and the
/// portrait room's players are handed over and shut down alike.
class RoomPlayer {
public:
    virtual bool isPlaying() const = 0;
    /// Ends the stream for good and tells nobody: the room goes away.
    virtual void shutDown() = 0;
    /// Gives away the view that plays, to go on in the mini player; an empty one takes its place.
    virtual std::unique_ptr<RVSuspendPlayer> handOverStream() = 0;
    /// Where the player shows on the screen, for the stream to move from.
    virtual QRect screenFrame() const = 0;

protected:
    ~RoomPlayer() = default;
};

}  // namespace rovane
