#pragma once

#include "Common/Model/Router.h"

namespace rovane::pages {

/// The go-live set-up page, presented over the me tab.
inline constexpr Route<> goLive{"goLive"};
/// The anchor application form, presented over the me tab.
inline constexpr Route<> anchorApplication{"anchorApplication"};

}  // namespace rovane::pages
