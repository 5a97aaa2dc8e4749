#include "Room/Model/RoomTips.h"

namespace rovane {
namespace {

/// Any text once the tip has shown.
const DefaultsSetting<QString> kCloseTipShown{"RVSuspendCloseTipKey"};

}  // namespace

int RoomTips::countRoomEntry() {
    RVSettings& settings = RVSettings::shared();
    const int entries = settings.value(kRoomEntries) + 1;
    settings.setValue(kRoomEntries, entries);
    return entries;
}

bool RoomTips::markCloseTipShown() {
    return RVSettings::shared().markOnce(kCloseTipShown, "1");
}

}  // namespace rovane
