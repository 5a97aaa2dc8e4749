#pragma once

#include "Common/View/Palette.h"

/// The looks of the gifts: the gift panel, the effects and banners over the video, the props and the
/// fireworks.
namespace rovane::GiftStyles {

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
/// The gold held, on the sheet that lets a firework go.
inline constexpr TextStyle goldCaption{.size = 12, .colour = Palette::captionText};
inline constexpr TextStyle goldFigure{.size = 18, .colour = Palette::price};
/// The gold an award brought.
inline constexpr QColor awardTotal{255, 0, 0};

inline constexpr TextStyle bannerGift{.size = 12, .colour = Palette::giftName};
inline constexpr TextStyle effectGift{.size = 10, .colour = Palette::giftName};
/// A giver's name over the video, and a firework's count-down.
inline constexpr TextStyle effectName{.size = 12, .colour = Colors::textOnDark};
inline constexpr TextStyle emptyBag{.size = 12, .colour = Colors::secondaryText};
inline constexpr TextStyle explosionOk{.size = 16, .colour = Palette::confirm};
inline constexpr TextStyle fireworkCount{.size = 14, .colour = Palette::fireworkName};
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

}  // namespace rovane::GiftStyles
