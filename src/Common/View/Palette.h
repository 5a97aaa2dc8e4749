#pragma once

#include "Ui/Style.h"

/// The product's colours, by what they mean. The toolkit's own are `Colors` (Ui/Style.h); pictures keep
/// theirs in their catalogues.
namespace rovane::Palette {

// Text on light pages.
/// Titles and names in plain black: the broadcaster's forms, the guards' and the props' cards.
inline constexpr QColor strongText{0, 0, 0};
/// Titles and descriptions in panels and forms.
inline constexpr QColor bodyText{85, 85, 85};
/// Details, second buttons and hints.
inline constexpr QColor quietText{119, 119, 119};
/// A choice that is not ticked.
inline constexpr QColor untickedText{180, 180, 180};
inline constexpr QColor badgeText{102, 102, 102};
/// The captions of gifts and fireworks.
inline constexpr QColor captionText{153, 153, 153};

// Colours that stand out.
/// A second blue, lighter than the accent: the send button, "live now".
inline constexpr QColor brightBlue{18, 183, 245};
/// Follow, delete, held back and missing.
inline constexpr QColor coral{235, 122, 119};
/// A refused sender of letters, and the button that refuses one.
inline constexpr QColor refused{225, 95, 92};
/// Times and captions of letters; the system's light grey.
inline constexpr QColor lightGreyText{170, 170, 170};
/// What a search found in a name or a title.
inline constexpr QColor searchMatch{255, 59, 48};
/// The top three of a ranking of words.
inline constexpr QColor hotRank{253, 96, 60};
/// Unfollow in the list of notices.
inline constexpr QColor unfollow{227, 40, 40};
inline constexpr QColor report{253, 161, 40};
/// A program that may be booked.
inline constexpr QColor reservable{251, 150, 110};
/// The count of an award.
inline constexpr QColor awardCount{42, 193, 255};
/// A firework's price, and its use button.
inline constexpr QColor price{255, 162, 0};
inline constexpr QColor use{0, 156, 249};
inline constexpr QColor usePressed{0, 126, 219};
/// The safety check's verify button, ready and waiting.
inline constexpr QColor verify{65, 193, 250};
inline constexpr QColor verifyWaiting{190, 192, 196};
/// A code button while it counts down.
inline constexpr QColor codeCounting{200, 202, 206};
/// The answer of a dialog over the fireworks.
inline constexpr QColor confirm{230, 40, 40};
/// Gift names and rewards in the rooms.
inline constexpr QColor giftName{255, 222, 60};
/// Viewers' names over the video.
inline constexpr QColor viewerName{255, 222, 0};
inline constexpr QColor fireworkName{251, 226, 81};
inline constexpr QColor gold{255, 190, 40};
inline constexpr QColor silver{178, 190, 204};
inline constexpr QColor bronze{222, 150, 96};

// Lines and fills on light panels.
/// Between the parts of a card.
inline constexpr QColor cardLine{217, 217, 217};
/// The thin lines of forms and of the gift panel.
inline constexpr QColor lightLine{222, 223, 224};
/// Around the letters' heads and attachment strips.
inline constexpr QColor letterLine{165, 167, 170, 153};
/// A sheet below its rows, a shade off white.
inline constexpr QColor sheet{241, 245, 248};
/// A pressed button that is white with an accent title.
inline constexpr QColor pressedTint{236, 249, 254};
/// A list a shade off the page's ground.
inline constexpr QColor listBackground{246, 247, 249};
/// The emoji keyboard, and a send button that is locked on it.
inline constexpr QColor keyboardPanel{242, 245, 248};
inline constexpr QColor lockedSend{181, 187, 190};
/// A button that is pressed on a light card.
inline constexpr QColor pressedOnCard{239, 237, 231};
inline constexpr QColor progressTrack{234, 235, 236};
inline constexpr QColor pageDot{187, 187, 187};
inline constexpr QColor currentPageDot{139, 139, 139};

// Over the video and other dark ground.
/// Darkens the room under a sheet.
inline constexpr QColor mask{0, 0, 0, 128};
/// Darkens the room under an explosion.
inline constexpr QColor lightMask{0, 0, 0, 77};
inline constexpr QColor giftPlate{42, 42, 42, 178};
/// The plate of a gift's line in the portrait room.
inline constexpr QColor giftBanner{0, 0, 27, 115};
/// The firework's reward card.
inline constexpr QColor nightSky{14, 8, 36};
/// The outline of flying lines.
inline constexpr QColor flyingOutline{37, 36, 36};
/// The plate behind a viewer's picture in a gift's line.
inline constexpr QColor avatarPlate{208, 208, 208, 204};
/// The background of the gift panel in the game room.
inline constexpr QColor giftPanel{23, 22, 25};
/// A system tip in the portrait room's chat.
inline constexpr QColor systemTip{204, 153, 255};
/// The names, system lines and gifts of the chat over the video.
inline constexpr QColor chatName{255, 214, 102};
inline constexpr QColor chatSystem{170, 250, 190};
inline constexpr QColor chatGift{255, 170, 110};
/// The game room's chat tells how its connection goes in this colour.
inline constexpr QColor chatConnectionTip{235, 122, 119};
/// A timed gift given in the game room, told in its chat list.
inline constexpr QColor timedGiftTip{255, 128, 0};
/// Gifts in the game room's chat list.
inline constexpr QColor chatGiftOnLight{250, 135, 64};

/// The room quiz drawer over the player: its cards, their frames and the bet bar.
inline constexpr QColor quizCard{26, 26, 26};
inline constexpr QColor quizCardLine{51, 51, 51};
inline constexpr QColor quizBar{35, 35, 35};
/// The second answer of a quiz, against the accent colour of the first.
inline constexpr QColor quizSecondAnswer{246, 44, 55};
/// The viewer's pick on a quiz card, and the count-down of an activity quiz.
inline constexpr QColor quizHighlight{251, 226, 81};

}  // namespace rovane::Palette
