#pragma once

#include "Common/View/Palette.h"

/// The looks of the rooms, shared by the game room, the portrait room and the phone room.
namespace rovane::RoomStyles {

// Colours of its own, which no other part of the product uses.
/// The fans' badges.
inline constexpr QColor badgeText{102, 102, 102};
/// Between the parts of a card.
inline constexpr QColor cardLine{217, 217, 217};
/// The game room's chat tells how its connection goes in this colour.
inline constexpr QColor chatConnectionTip{235, 122, 119};
/// A timed gift given in the game room, told in its chat list.
inline constexpr QColor timedGiftTip{255, 128, 0};
/// Report, on the broadcaster's card.
inline constexpr QColor reportColor{253, 161, 40};

/// The side of the close button at the top right of a room and of its pages.
inline constexpr int closeSide = 36;
inline constexpr int closeTop = 27;
/// The band of notices below a room's header.
inline constexpr int noticeHeight = 40;
/// The close button of a card over the room.
inline constexpr int cardCloseSide = 28;
/// The ad's close button under a finger.
inline constexpr QColor adClosePressed{160, 160, 164, 200};
/// The broadcaster's name, the audience and the follow button in the portrait room's header.
inline constexpr TextStyle anchorHeader{.size = 10, .colour = Colors::textOnDark};
inline constexpr TextStyle cardText{.size = 12};
/// The caption of the follow button under the broadcaster's picture.
inline constexpr TextStyle followCaption{.size = 10, .colour = Colors::secondaryText};
/// The tabs of the game room's pages under the video.
inline constexpr TextStyle playTab{.size = 14, .colour = Colors::detailText};

/// Under the activity's page, which brings its own.
inline constexpr QColor activityGround{45, 49, 50};
inline constexpr QColor backdropTint{0, 0, 0, 140};
inline constexpr QColor rankColor{255, 128, 0};
inline constexpr QColor ruleColor{236, 236, 236};

inline constexpr TextStyle anchorName{.size = 15};
/// A title and the buttons of the bars over the video.
inline constexpr TextStyle barButton{.size = 14, .colour = Colors::textOnDark};
/// The title of a card and the follow button.
inline constexpr TextStyle cardTitle{.size = 16};
/// A room's or a broadcaster's second line, a count and a prompt.
inline constexpr TextStyle detail{.size = 12, .colour = Colors::secondaryText};
inline constexpr TextStyle fansBadge{.size = 12, .colour = badgeText};
inline constexpr TextStyle fansRank{.size = 16, .colour = RoomStyles::rankColor};
/// The fans' sign-in rules and the button that makes a viewer a fan.
inline constexpr TextStyle fansTitle{.size = 16, .colour = Colors::accent};
inline constexpr TextStyle follow{.size = 15, .colour = Colors::accent};
inline constexpr TextStyle liveBadge{.size = 10, .colour = Colors::textOnDark};
inline constexpr TextStyle liveInfo{.size = 12, .colour = Colors::detailText};
/// A closing hint and the ad's close button over the video.
inline constexpr TextStyle onDark{.size = 12, .colour = Colors::textOnDark};
inline constexpr TextStyle openGuard{.size = 14, .colour = Colors::accent};
inline constexpr TextStyle report{.size = 13, .colour = reportColor};
inline constexpr TextStyle rowTitle{.size = 13};
inline constexpr TextStyle shotCaption{.size = 10, .colour = Colors::secondaryText};
/// The title on the card of a screenshot.
inline constexpr TextStyle shotTitle{.size = 10, .colour = Palette::strongText};

}  // namespace rovane::RoomStyles
