#pragma once

#include "Common/View/Palette.h"

/// The looks of the phone room's own parts.
namespace rovane::MobileRoomStyles {

// Colours of its own, which no other part of the product uses.
/// A system tip in the portrait room's chat.
inline constexpr QColor systemTip{204, 153, 255};

/// The button over an audio room's picture that opens the video.
inline constexpr TextStyle openVideo{.size = 14, .colour = Colors::textOnDark};

}  // namespace rovane::MobileRoomStyles
