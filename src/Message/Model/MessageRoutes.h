#pragma once

#include "Common/Model/Links.h"

namespace rovane::pages {

inline constexpr Route<> letters{"letters"};
/// The lists of the platform's announcements, by kind.
inline constexpr Route<> announcements{"announcements"};

}  // namespace rovane::pages
