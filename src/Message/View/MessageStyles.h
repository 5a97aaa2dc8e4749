#pragma once

#include "Common/View/Palette.h"

/// The looks of the letters: the private ones, the official ones and the forms that write them.
namespace rovane::MessageStyles {

// Colours of its own, which no other part of the product uses.
/// Times and captions of letters; the system's light grey.
inline constexpr QColor lightGreyText{170, 170, 170};
/// A refused sender of letters, and the button that refuses one.
inline constexpr QColor refusedColor{225, 95, 92};
/// Around the letters' heads and attachment strips.
inline constexpr QColor letterLine{165, 167, 170, 153};

/// The time and the title of a letter.
inline constexpr TextStyle letterCaption{.size = 14, .colour = lightGreyText};
/// A letter, what it is about, and the fields of one being written.
inline constexpr TextStyle letterText{.size = 14};
inline constexpr TextStyle officialAction{.size = 14, .colour = Colors::textOnDark};
inline constexpr TextStyle officialBadge{.size = 10, .colour = Colors::textOnDark};
/// The name under an official letter's picture, and the count on its badge.
inline constexpr TextStyle officialName{.size = 10};
inline constexpr TextStyle officialTime{.size = 12, .colour = lightGreyText};
/// The send button of a reply.
inline constexpr TextStyle replyButton{.size = 16};
inline constexpr TextStyle refused{.size = 12, .colour = refusedColor};

}  // namespace rovane::MessageStyles
