#pragma once

#include "Records/RVRoomConfig.h"

namespace rovane {

/// A followed anchor with the live reminder of the anchor's room.
struct SubscribeNoteModel : RVRoomItem {
    /// 0 is off.
    int notify = 0;
    /// Unfollowed on this visit of the list; never sent.
    bool unfocused = false;

    static SubscribeNoteModel fromJson(const Json& json);
    bool isNotified() const { return notify != 0; }
};

}  // namespace rovane
