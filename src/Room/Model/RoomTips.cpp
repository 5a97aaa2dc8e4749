#include "Room/Model/RoomTips.h"

namespace rovane {
namespace {

/// Any text once the tip has shown.
const DefaultsSetting<QString> kCloseTipShown{"RVSuspendCloseTipKey"};

}  // namespace

bool RoomTips::markCloseTipShown() {
    return RVSettings::shared().markOnce(kCloseTipShown, "1");
}

}  // namespace rovane
