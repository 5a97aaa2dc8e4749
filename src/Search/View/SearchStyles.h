#pragma once

#include "Common/View/Palette.h"

/// The looks of the search: its bar, the history and hot words, the suggestions, the results and the video
/// preview.
namespace rovane::SearchStyles {

// Colours of its own, which no other part of the product uses.
/// What a search found in a name or a title.
inline constexpr QColor searchMatch{255, 59, 48};
/// The top three of a ranking of words.
inline constexpr QColor hotRank{253, 96, 60};

/// A chip of the history or the hot words under a finger.
inline constexpr QColor pressedChip{100, 100, 100};
/// The part of a suggestion that was typed.
inline constexpr QColor typedPart{150, 150, 150};
/// The track of the preview's slider.
inline constexpr QColor videoTrack{148, 148, 153, 128};

inline constexpr TextStyle cancel{.size = 16, .colour = Colors::accent};
inline constexpr TextStyle detail{.size = 12, .colour = Colors::secondaryText};
/// A hot word, and the button for more of a kind.
inline constexpr TextStyle hotWord{.size = 14, .colour = Palette::bodyText};
/// A nickname, and a word of the history or the hot words.
inline constexpr TextStyle keyword{.size = 12, .colour = Palette::bodyText};
/// The game over a room's picture, a ranking's place and the times over a video.
inline constexpr TextStyle onDark{.size = 12, .colour = Colors::textOnDark};
inline constexpr TextStyle roomTitle{.size = 13};
/// The follows, the audience, the game and the time of a found item.
inline constexpr TextStyle smallDetail{.size = 10, .colour = Colors::secondaryText};
inline constexpr TextStyle title{.size = 14};
inline constexpr TextStyle videoError{.size = 16, .colour = Colors::textOnDark};
inline constexpr TextStyle videoTitle{.size = 14, .colour = Colors::textOnDark};

}  // namespace rovane::SearchStyles
