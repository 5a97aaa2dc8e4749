#pragma once

#include "Common/Model/Router.h"

namespace rovane::pages {

inline constexpr Route<> barrageSettings{"barrageSettings"};

}  // namespace rovane::pages
