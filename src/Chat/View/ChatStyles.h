#pragma once

#include "Common/View/Palette.h"

/// The looks of the chat: its lists, the flying lines over the video, the input bars and panels.
namespace rovane::ChatStyles {

// Colours of its own, which no other part of the product uses.
/// Viewers' names over the video.
inline constexpr QColor viewerName{255, 222, 0};
/// The outline of flying lines.
inline constexpr QColor flyingOutline{37, 36, 36};
/// The names, system lines and gifts of the chat over the video.
inline constexpr QColor chatName{255, 214, 102};
inline constexpr QColor chatSystem{170, 250, 190};
inline constexpr QColor chatGift{255, 170, 110};
/// Gifts in the game room's chat list.
inline constexpr QColor chatGiftOnLight{250, 135, 64};
/// The emoji keyboard, and a send button that is locked on it.
inline constexpr QColor keyboardPanel{242, 245, 248};
inline constexpr QColor lockedSend{181, 187, 190};
/// The dots of the emoji keyboard's pages.
inline constexpr QColor pageDot{187, 187, 187};
inline constexpr QColor currentPageDot{139, 139, 139};

/// The dark shadow that hugs the strokes of a line over a picture and fades out this far beyond them.
struct TextShadow {
    double growth = 0;
    int blur = 0;
    double opacity = 0;
};
/// The lines of the chat list, and the flying ones over the video.
inline constexpr TextShadow chatLineShadow{.growth = 1.5, .blur = 2, .opacity = 0.9};
inline constexpr TextShadow flyingLineShadow{.growth = 1, .blur = 2, .opacity = 0.8};
/// A line that flies over the video unless it says otherwise; a viewer's line flies with the name bold
/// before the text.
inline constexpr TextStyle flyingLine{.size = 14, .colour = Colors::textOnDark};
inline constexpr TextStyle flyingName{.size = 14, .bold = true};
inline constexpr TextStyle flyingText{.size = 16, .bold = true};
/// The lines of a chat list.
inline constexpr TextStyle chatLine{.size = 13};
/// What sets off a line of the chat over the video, unless white sets it off more.
inline constexpr QColor rim{0, 0, 0};

inline constexpr TextStyle notice{.size = 14, .colour = Colors::textOnDark};
/// A hot word of the input panel; it turns to the accent under a finger.
inline constexpr TextStyle hotWord{.size = 16, .colour = Colors::secondaryText};
/// What a viewer types to the room, and a notice its manager writes.
inline constexpr TextStyle input{.size = 14};
inline constexpr TextStyle noticeInput{.size = 13};

inline constexpr TextStyle blockedDetail{.size = 11, .colour = Colors::secondaryText};
inline constexpr TextStyle blockedLine{.size = 11, .colour = Colors::detailText};
inline constexpr TextStyle colourTitle{.size = 14, .colour = Colors::secondaryText};
/// The time left on an action of the more panel.
inline constexpr TextStyle countdown{.size = 16, .colour = Colors::textOnDark};
inline constexpr TextStyle emojiName{.size = 15, .colour = Colors::textOnDark};
inline constexpr TextStyle emojiSend{.size = 13, .colour = keyboardPanel};
inline constexpr TextStyle opacity{.size = 14, .colour = Colors::accent};
/// An action of the more panel, and the title of a notice being written.
inline constexpr TextStyle panelCaption{.size = 12, .colour = Palette::bodyText};
inline constexpr TextStyle preview{.size = 15, .colour = Colors::accent};
/// The preview's size for each of the sizes on offer, in their order.
inline constexpr int previewSizes[] = {16, 20, 24};
/// A blocked viewer's name, a page's title and a setting's title.
inline constexpr TextStyle rowTitle{.size = 14};
inline constexpr TextStyle send{.size = 14, .colour = Colors::textOnDark};
inline constexpr TextStyle unblock{.size = 12, .colour = Colors::textOnDark};

}  // namespace rovane::ChatStyles
