#pragma once

#include "Common/Model/Router.h"
#include "Records/RVRoomConfig.h"

namespace rovane {

/// The rooms that the portrait room swipes through, and the one that it opens at.
struct PortraitRooms {
    std::vector<RVRoomConfig> rooms;
    int index = 0;
    /// Over the screen in a stack of its own, rather than pushed onto the one that shows.
    bool presented = false;
};

namespace pages {
inline constexpr Route<PortraitRooms> portraitRoom{"portraitRoom"};
}  // namespace pages

}  // namespace rovane
