#pragma once

#include "Common/View/Palette.h"

/// The looks of the web pages' own parts: the share sheets below a page and over the video.
namespace rovane::WebStyles {

inline constexpr QColor shareSheetGround{248, 248, 250};
/// Above the cancel button.
inline constexpr QColor shareSheetLine{190, 190, 190};
inline constexpr QColor shareSheetText{80, 80, 80};
inline constexpr TextStyle shareTarget{.size = 11, .colour = shareSheetText};
inline constexpr TextStyle shareCancel{.size = 16, .colour = shareSheetText};

/// The sheet over the video.
inline constexpr TextStyle videoShareTitle{.size = 16, .colour = Colors::textOnDark};
inline constexpr TextStyle videoShareTarget{.size = 12, .colour = Colors::textOnDark};

}  // namespace rovane::WebStyles
