#pragma once

#include "Common/View/Palette.h"

/// The looks of the gifts: the gift panel, the effects and banners over the video, the props and the
/// fireworks.
namespace rovane::GiftStyles {

// Colours of its own, which no other part of the product uses.
/// The captions of gifts and fireworks.
inline constexpr QColor captionText{153, 153, 153};
/// The count of an award.
inline constexpr QColor awardCount{42, 193, 255};
/// A firework's price, and its use button.
inline constexpr QColor price{255, 162, 0};
inline constexpr QColor use{0, 156, 249};
inline constexpr QColor usePressed{0, 126, 219};
/// The answer of a dialog over the fireworks.
inline constexpr QColor confirm{230, 40, 40};
/// Gift names and rewards in the rooms.
inline constexpr QColor giftName{255, 222, 60};
inline constexpr QColor fireworkNameColor{251, 226, 81};
/// A button that is pressed on a light card.
inline constexpr QColor pressedOnCard{239, 237, 231};
/// A sheet below its rows, a shade off white.
inline constexpr QColor sheet{241, 245, 248};
/// Darkens the room under a sheet.
inline constexpr QColor mask{0, 0, 0, 128};
/// Darkens the room under an explosion.
inline constexpr QColor lightMask{0, 0, 0, 77};
inline constexpr QColor giftPlate{42, 42, 42, 178};
/// The plate of a gift's line in the portrait room.
inline constexpr QColor giftBannerPlate{0, 0, 27, 115};
/// The firework's reward card.
inline constexpr QColor nightSky{14, 8, 36};
/// The plate behind a viewer's picture in a gift's line.
inline constexpr QColor avatarPlate{208, 208, 208, 204};
/// The background of the gift panel in the game room.
inline constexpr QColor giftPanel{23, 22, 25};

/// What a firework's explosion gave, smaller on a small screen.
inline constexpr TextStyle rewardName{.size = 16};
inline constexpr TextStyle rewardNameSmall{.size = 14};
inline constexpr TextStyle rewardLine{.size = 14};
inline constexpr TextStyle rewardLineSmall{.size = 12};
/// The gold and the coins at the foot of the gift panel.
inline constexpr TextStyle balanceCaption{.size = 10};
inline constexpr TextStyle balanceFigure{.size = 16};
/// The line of a gift given, over the video.
inline constexpr TextStyle giftBanner{.size = 14};
inline constexpr TextStyle propDetail{.size = 10};
/// An item of the gift panel: its name and price, in the colours of the panel's layout, the price of the
/// firework that is picked, and the badge that counts what is held, smaller for "99+".
inline constexpr TextStyle itemName{.size = 12};
inline constexpr TextStyle itemPrice{.size = 8};
inline constexpr TextStyle selectedItemPrice{.size = 14};
inline constexpr TextStyle itemCount{.size = 10, .colour = Colors::textOnDark};
inline constexpr TextStyle manyHeldCount{.size = 8, .colour = Colors::textOnDark};
/// The gold held, on the sheet that lets a firework go.
inline constexpr TextStyle goldCaption{.size = 12, .colour = captionText};
inline constexpr TextStyle goldFigure{.size = 18, .colour = price};
/// The gold an award brought.
inline constexpr QColor awardTotal{255, 0, 0};

inline constexpr TextStyle bannerGift{.size = 12, .colour = giftName};
inline constexpr TextStyle effectGift{.size = 10, .colour = giftName};
/// A giver's name over the video, and a firework's count-down.
inline constexpr TextStyle effectName{.size = 12, .colour = Colors::textOnDark};
/// The words between the names of a firework's line, and the firework's own name.
inline constexpr TextStyle effectWords{.size = 12, .colour = Colors::white(0.7)};
inline constexpr TextStyle effectFirework{.size = 12, .colour = fireworkNameColor};
inline constexpr TextStyle emptyBag{.size = 12, .colour = Colors::secondaryText};
inline constexpr TextStyle explosionOk{.size = 16, .colour = confirm};
inline constexpr TextStyle fireworkCount{.size = 14, .colour = fireworkNameColor};
inline constexpr TextStyle fireworkName{.size = 14};
inline constexpr TextStyle fireworkTime{.size = 12};
inline constexpr TextStyle fireworkTitle{.size = 16};
inline constexpr TextStyle panelButton{.size = 14, .colour = Colors::textOnDark};
/// A tab of the gift panel, in the colour of its layout.
inline constexpr TextStyle panelTab{.size = 14};
inline constexpr TextStyle propName{.size = 16, .colour = Palette::strongText};
inline constexpr TextStyle propText{.size = 14, .colour = Palette::bodyText};
inline constexpr TextStyle unsupported{.size = 12, .colour = Palette::coral};
inline constexpr TextStyle useCount{.size = 12, .colour = Palette::strongText};
inline constexpr TextStyle useFirework{.size = 16, .colour = Colors::textOnDark};
inline constexpr TextStyle useProp{.size = 16, .colour = Colors::accent};
/// The button that lets a firework go.
inline constexpr ButtonStyle useButton{.fill = use, .pressedFill = usePressed};

}  // namespace rovane::GiftStyles
