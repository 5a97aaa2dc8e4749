#pragma once

#include "Ui/Style.h"

/// The looks of the desktop's own views: the window around the phone's screen, and the pages and chips
/// that stand in for the platform's services.
namespace rovane::DesktopStyles {

/// The window around the phone's screen, and the cover that tells what plays while the phone is in the
/// background.
inline constexpr QColor deviceFrame{20, 22, 26, 235};
inline constexpr TextStyle backgroundCover{.size = 15, .colour = Colors::textOnDark};
/// The window's menu bar, above the phone's screen.
inline constexpr int menuBarHeight = 24;
inline constexpr QColor menuBar{34, 37, 43};
inline constexpr QColor menuBarSelected{58, 63, 72};
inline constexpr TextStyle menuBarTitle{.size = 12, .colour = {201, 204, 210}};

/// The customer service's chat page: its bar's title, which the kit's look may resize, and its buttons.
inline constexpr TextStyle serviceTitle{.size = 16, .colour = {0, 0, 0}};
inline constexpr TextStyle serviceButton{.size = 15, .colour = {0, 0, 0}};

/// The chip over the player that opens the interactive video's stand-in.
inline constexpr TextStyle videoChip{.size = 11, .colour = Colors::textOnDark};
inline constexpr QColor videoChipFill = Colors::black(0.45);

}  // namespace rovane::DesktopStyles
