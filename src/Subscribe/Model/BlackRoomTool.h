#pragma once

#include "Records/RVRoomConfig.h"

/// The rooms that the viewer does not want to see in lists. The list never leaves the device.
namespace rovane::BlackRoomTool {

/// Does nothing while this version is under review.
void addRoomConfig(const RVRoomConfig& room);
void deleteRoomID(const QString& roomId);
bool hasRoomID(const QString& roomId);
/// In the order of adding.
std::vector<RVRoomConfig> rooms();
/// Asks whether to blacklist the open room.
void showUserBlockRoomAlert();

}  // namespace rovane::BlackRoomTool

namespace rovane {

/// Whether lists leave the room out: it is on the blacklist, and this version is not under review.
bool isHiddenFromLists(const QString& roomId);

/// The rooms of a reply's array, without those that are hidden from lists.
template <std::derived_from<RVRoomConfig> Item = RVRoomItem>
std::vector<Item> roomListOf(const Json& array) {
    std::vector<Item> rooms = listOf<Item>(array);
    std::erase_if(rooms, [](const Item& room) { return isHiddenFromLists(room.ID); });
    return rooms;
}

}  // namespace rovane
