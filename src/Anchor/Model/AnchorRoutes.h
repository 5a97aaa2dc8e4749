#pragma once

#include "Common/Model/Router.h"

namespace rovane::pages {

/// The go-live set-up page, presented over the me tab.
inline constexpr Route<> goLive{"goLive"};
/// The anchor application form, presented over the me tab.
inline constexpr Route<> anchorApplication{"anchorApplication"};
/// The same form, pushed on the stack that shows: the binding page's, when the application begins with
/// binding a phone.
inline constexpr Route<> anchorApplicationPushed{"anchorApplicationPushed"};

}  // namespace rovane::pages
