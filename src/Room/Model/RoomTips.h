#pragma once

#include "App/State/RVSettings.h"

namespace rovane {

/// The rooms entered on this device, the first of which shows the guide; the count keeps rising.
inline const DefaultsSetting<int> kRoomEntries{"enterLivingRoomTimes"};

/// What the rooms point out only once on this device.
namespace RoomTips {

/// True only the first time: closing the mini player tells where to switch it off once.
bool markCloseTipShown();

}  // namespace RoomTips

}  // namespace rovane
