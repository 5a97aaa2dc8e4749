#pragma once

#include "Common/Model/Router.h"

namespace rovane::pages {

inline constexpr Route<> watchHistory{"watchHistory"};
inline constexpr Route<> roomBlacklist{"roomBlacklist"};

}  // namespace rovane::pages
