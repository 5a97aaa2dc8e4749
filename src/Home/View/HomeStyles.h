#pragma once

#include "Common/View/Palette.h"

/// The looks of the home pages: the lists and grids of rooms, the channels, the programs and the ads.
namespace rovane::HomeStyles {

// Colours of its own, which no other part of the product uses.
/// A program that may be booked.
inline constexpr QColor reservable{251, 150, 110};

/// Between the tiles of a grid of rooms.
inline constexpr double tileGap = 3;
/// Above and below each part of a list of rooms.
inline constexpr int sectionHeaderHeight = 43;
inline constexpr int sectionFooterHeight = 6;
/// The title of the launch ad's skip button under a finger.
inline constexpr QColor skipPressed{160, 160, 164};

inline constexpr TextStyle bannerTitle{.size = 14, .colour = Colors::textOnDark};
inline constexpr TextStyle coverTitle{.size = 13, .colour = Colors::textOnDark};
/// A broadcaster's name, the audience, a program's description.
inline constexpr TextStyle detail{.size = 12, .colour = Colors::secondaryText};
inline constexpr TextStyle edit{.size = 16, .colour = Colors::accent};
inline constexpr TextStyle editHint{.size = 13, .colour = Colors::secondaryText};
inline constexpr TextStyle editSection{.size = 16, .colour = Colors::detailText};
inline constexpr TextStyle editTitle{.size = 16, .colour = Palette::quietText};
inline constexpr TextStyle gameName{.size = 12};
/// Another batch, and more of a channel.
inline constexpr TextStyle link{.size = 12, .colour = Colors::accent};
inline constexpr TextStyle liveNow{.size = 10, .colour = Palette::brightBlue};
/// The audience, the location and the names over a room's picture.
inline constexpr TextStyle overPicture{.size = 12, .colour = Colors::textOnDark};
/// The location and the state over a room's picture.
inline constexpr TextStyle pill{.size = 10, .colour = Colors::textOnDark};
inline constexpr TextStyle preview{.size = 10};
inline constexpr TextStyle programTime{.size = 10, .colour = Colors::secondaryText};
inline constexpr TextStyle sectionTitle{.size = 15};
inline constexpr TextStyle tileCaption{.size = 10, .colour = Palette::quietText};
inline constexpr TextStyle tileTitle{.size = 13};
/// A room's or a program's title.
inline constexpr TextStyle title{.size = 14};

}  // namespace rovane::HomeStyles
