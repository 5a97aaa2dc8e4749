#pragma once

#include "Common/Model/Router.h"

namespace rovane::pages {

inline constexpr Route<> taskCentre{"taskCentre"};
/// The free chances of a room's more panel.
inline constexpr Route<> slotMachine{"slotMachine"};
inline constexpr Route<> activityCentre{"activityCentre"};

}  // namespace rovane::pages
