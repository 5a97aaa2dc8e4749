#pragma once

#include "Common/View/Palette.h"

/// The looks of the chat: its lists, the flying lines over the video, the input bars and panels.
namespace rovane::ChatStyles {

/// The dark shadow that hugs the strokes of a line over a picture and fades out this far beyond them.
struct TextShadow {
    double growth = 0;
    int blur = 0;
    double opacity = 0;
};
/// The lines of the chat list, and the flying ones over the video.
inline constexpr TextShadow chatLineShadow{.growth = 1.5, .blur = 2, .opacity = 0.9};
inline constexpr TextShadow flyingLineShadow{.growth = 1, .blur = 2, .opacity = 0.8};
/// What sets off a line of the chat over the video, unless white sets it off more.
inline constexpr QColor rim{0, 0, 0};

inline constexpr TextStyle notice{.size = 14, .colour = Colors::textOnDark};
/// A hot word of the input panel; it turns to the accent under a finger.
inline constexpr TextStyle hotWord{.size = 16, .colour = Colors::secondaryText};

inline constexpr TextStyle blockedDetail{.size = 11, .colour = Colors::secondaryText};
inline constexpr TextStyle blockedLine{.size = 11, .colour = Colors::detailText};
inline constexpr TextStyle colourTitle{.size = 14, .colour = Colors::secondaryText};
/// The time left on an action of the more panel.
inline constexpr TextStyle countdown{.size = 16, .colour = Colors::textOnDark};
inline constexpr TextStyle emojiName{.size = 15, .colour = Colors::textOnDark};
inline constexpr TextStyle emojiSend{.size = 13, .colour = Palette::keyboardPanel};
inline constexpr TextStyle opacity{.size = 14, .colour = Colors::accent};
/// An action of the more panel, and the title of a notice being written.
inline constexpr TextStyle panelCaption{.size = 12, .colour = Palette::bodyText};
inline constexpr TextStyle preview{.size = 15, .colour = Colors::accent};
/// A blocked viewer's name, a page's title and a setting's title.
inline constexpr TextStyle rowTitle{.size = 14};
inline constexpr TextStyle send{.size = 14, .colour = Colors::textOnDark};
inline constexpr TextStyle unblock{.size = 12, .colour = Colors::textOnDark};

}  // namespace rovane::ChatStyles
