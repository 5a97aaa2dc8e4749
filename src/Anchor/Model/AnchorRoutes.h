#pragma once

#include "Common/Model/Router.h"

namespace rovane::pages {

inline constexpr Route<> goLive{"goLive"};

}  // namespace rovane::pages
