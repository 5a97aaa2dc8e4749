#pragma once

#include "Common/Model/Router.h"

namespace rovane::pages {

/// Also from a room's more panel.
inline constexpr Route<> settings{"settings"};
inline constexpr Route<> feedback{"feedback"};

}  // namespace rovane::pages
