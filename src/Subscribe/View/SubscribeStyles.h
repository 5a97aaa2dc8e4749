#pragma once

#include "Common/View/Palette.h"

/// The looks of the subscriptions' pages: the recommended rooms, the broadcasters followed, the notices
/// and the watch history.
namespace rovane::SubscribeStyles {

// Colours of its own, which no other part of the product uses.
/// Unfollow in the list of notices.
inline constexpr QColor unfollow{227, 40, 40};

/// A room's or a broadcaster's name in a list, and the heading of a list's part.
inline constexpr TextStyle rowTitle{.size = 14};
inline constexpr TextStyle rowDetail{.size = 12, .colour = Colors::secondaryText};
inline constexpr TextStyle broadcasterName{.size = 16};
inline constexpr TextStyle followCount{.size = 12};
/// Follow and unfollow, on their coloured capsules.
inline constexpr TextStyle followButton{.size = 12, .colour = Colors::textOnDark};
inline constexpr TextStyle hint{.size = 12, .colour = Colors::detailText};
/// What the page of recommended rooms says to a visitor, and its sign-in button.
inline constexpr TextStyle invitation{.size = 14, .colour = Colors::detailText};
inline constexpr TextStyle invitationButton{.size = 16};
inline constexpr TextStyle heading{.size = 14};
/// The name and the audience over a room's picture.
inline constexpr TextStyle coverName{.size = 13, .colour = Colors::textOnDark};
inline constexpr TextStyle coverCaption{.size = 12, .colour = Colors::textOnDark};
inline constexpr TextStyle liveBadge{.size = 12, .colour = Colors::textOnDark};
/// Select all and delete, below the watch history while it is edited.
inline constexpr TextStyle editButton{.size = 16};

}  // namespace rovane::SubscribeStyles
