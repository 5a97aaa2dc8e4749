#pragma once

#include "Common/Model/Router.h"

namespace rovane::pages {

/// Asks a guest to sign in first.
inline constexpr Route<> profile{"profile"};
inline constexpr Route<> rankings{"rankings"};
inline constexpr Route<> userLevel{"userLevel"};
inline constexpr Route<> vipLevel{"vipLevel"};

}  // namespace rovane::pages
