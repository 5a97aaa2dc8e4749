#pragma once

#include "Common/View/Palette.h"

/// The looks of the phone room's own parts.
namespace rovane::MobileRoomStyles {

/// The button over an audio room's picture that opens the video.
inline constexpr TextStyle openVideo{.size = 14, .colour = Colors::textOnDark};

}  // namespace rovane::MobileRoomStyles
