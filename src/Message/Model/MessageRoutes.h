#pragma once

#include "Common/Model/Router.h"

namespace rovane::pages {

inline constexpr Route<> letters{"letters"};

}  // namespace rovane::pages
