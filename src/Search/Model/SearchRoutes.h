#pragma once

#include "Common/Model/Router.h"

namespace rovane::pages {

inline constexpr Route<> search{"search"};

}  // namespace rovane::pages
