#pragma once

#include "Common/Model/Router.h"
#include "Records/RVRoomConfig.h"

namespace rovane {

namespace pages {
inline constexpr Route<RVRoomConfig> gameRoom{"gameRoom"};
}  // namespace pages

/// The room-entry rule: an upright room, or one of a game that plays upright, opens the portrait room
/// over the screen in a stack of its own, swiping through `rooms`; any other pushes the game room.
void enterRoom(const std::vector<RVRoomItem>& rooms, int index);
inline void enterRoom(const RVRoomItem& room) {
    enterRoom({room}, 0);
}

/// The game room opens on the chat, except the platform's showcase room, which opens on its anchor's page.
bool opensOnAnchorPage(const QString& roomId);

}  // namespace rovane
