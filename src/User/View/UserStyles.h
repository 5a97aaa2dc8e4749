#pragma once

#include "Common/View/Palette.h"

/// The looks of the user's own pages: the profile, the levels and the rankings.
namespace rovane::UserStyles {

// Colours of its own, which no other part of the product uses.
/// The first three of a ranking.
inline constexpr QColor gold{255, 190, 40};
inline constexpr QColor silver{178, 190, 204};
inline constexpr QColor bronze{222, 150, 96};

inline constexpr TextStyle experience{.size = 13, .colour = Colors::secondaryText};
/// The place on a podium's badge.
inline constexpr TextStyle podiumBadge{.size = 11, .colour = Colors::textOnDark};
inline constexpr TextStyle podiumName{.size = 13};
inline constexpr TextStyle rankName{.size = 14};
inline constexpr TextStyle rankPlace{.size = 14, .colour = Colors::secondaryText};
/// The place of a row of the rankings page.
inline constexpr TextStyle rankingPlace{.size = 16, .colour = Colors::secondaryText};
inline constexpr TextStyle rowDetail{.size = 12, .colour = Colors::secondaryText};
inline constexpr TextStyle rowTitle{.size = 15};
inline constexpr TextStyle score{.size = 15, .colour = Colors::accent};
/// The score of a place on the podium, and the unit of a ranking's score.
inline constexpr TextStyle scoreDetail{.size = 11, .colour = Colors::secondaryText};
inline constexpr TextStyle sectionTitle{.size = 13, .colour = Colors::detailText};
inline constexpr TextStyle signOut{.size = 16, .colour = Colors::warning};

}  // namespace rovane::UserStyles
