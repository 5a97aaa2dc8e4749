#pragma once

#include "Records/RVRoomInfo.h"
#include "Web/Model/RVShareContent.h"

namespace rovane {

enum class RoomShareKind {
    GameRoom = 1,
    PortraitRoom = 2,
    StartOfBroadcast = 3,
    TryLive = 4,
    TryLiveAnchor = 5
};

/// The room's share texts, its own where it has them, and the page on the site that the share opens.
RVShareContent shareContentWithType(const RVRoomInfo& room, RoomShareKind kind);
RVShareContent shareContentWithScreenShootImage(const RVRoomInfo& room, const QImage& image);

}  // namespace rovane
