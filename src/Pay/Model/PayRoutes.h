#pragma once

#include "Common/Model/Router.h"

namespace rovane::pages {

inline constexpr Route<> recharge{"recharge"};

}  // namespace rovane::pages
