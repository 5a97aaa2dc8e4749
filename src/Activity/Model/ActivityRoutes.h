#pragma once

#include "Activity/Model/RVUserGuardModel.h"
#include "Common/Model/Router.h"

namespace rovane::pages {

inline constexpr Route<> taskCentre{"taskCentre"};
/// The same, from a room's more panel: its closing reloads the tasks, so that the panel's task entry follows
/// a claim.
inline constexpr Route<> roomTaskCentre{"roomTaskCentre"};
/// The free chances of a room's more panel.
inline constexpr Route<> slotMachine{"slotMachine"};
inline constexpr Route<> activityCentre{"activityCentre"};
/// The guard levels of a room, for the viewer's guard of it.
inline constexpr Route<RVUserGuardModel> guardChooser{"guardChooser"};

}  // namespace rovane::pages
