#pragma once

#include "Common/View/Palette.h"

/// The looks of the rooms, shared by the game room, the portrait room and the phone room.
namespace rovane::RoomStyles {

/// The side of the close button at the top right of a room and of its pages.
inline constexpr int closeSide = 36;

}  // namespace rovane::RoomStyles
