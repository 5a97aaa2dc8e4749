#pragma once

#include "Common/Model/Links.h"

namespace rovane::pages {

/// A page in a sheet over the lower part of the game room: takes the page's address.
inline constexpr Route<QString> popupWeb{"popupWeb"};
/// The registration agreement and privacy policy.
inline constexpr Route<> agreement{"agreement"};

}  // namespace rovane::pages
