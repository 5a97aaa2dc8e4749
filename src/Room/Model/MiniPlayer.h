#pragma once

#include "Records/RVRoomInfo.h"

namespace rovane {

class RoomPlayer;

/// What a room carries into the mini player along with its stream, to be opened again where it was left.
struct RoomHandOver {
    bool game = true;
    RVRoomInfo roomInfo;
    /// A portrait room's list and the place of the room in it.
    std::vector<RVRoomConfig> roomConfigs;
    int roomIndex = 0;
    /// The game room's line and quality, which it plays on when it takes the stream back.
    int line = -1;
    int quality = -1;
};

/// The app's one mini player, as a room session sees it.
class MiniPlayer {
public:
    /// The stream that `player` plays goes on in the mini player, which can open its room again.
    virtual void takeOver(RoomPlayer& player, RoomHandOver handOver) = 0;
    /// A room is being entered: a stream of any other room that floats ends.
    virtual void closeUnless(const QString& roomId) = 0;

protected:
    ~MiniPlayer() = default;
};

}  // namespace rovane
