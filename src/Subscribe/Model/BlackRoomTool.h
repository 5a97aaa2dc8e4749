#pragma once

#include "Room/Model/RVRoomConfig.h"

/// The rooms that the viewer does not want to see in lists. The list never leaves the device.
namespace rovane::BlackRoomTool {

/// Does nothing while this version is under review.
void addRoomConfig(const RVRoomConfig& room);
void deleteRoomID(const QString& roomId);
bool hasRoomID(const QString& roomId);
/// Asks whether to blacklist the open room.
void showUserBlockRoomAlert();

}  // namespace rovane::BlackRoomTool
