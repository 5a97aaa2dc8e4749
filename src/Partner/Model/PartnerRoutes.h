#pragma once

#include "Common/Model/Router.h"

namespace rovane::pages {

/// From a game room's more panel.
inline constexpr Route<> partnerGame{"partnerGame"};

}  // namespace rovane::pages
