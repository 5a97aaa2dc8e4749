#pragma once

#include "Common/Model/Router.h"

namespace rovane::pages {

/// Casting a room's stream to a TV.
inline constexpr Route<> casting{"casting"};

}  // namespace rovane::pages
