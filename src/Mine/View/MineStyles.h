#pragma once

#include "Common/View/Palette.h"

/// The looks of the user's menu, its advice form, the about page and the network diagnosis.
namespace rovane::MineStyles {

/// Below the bar of the advice form.
inline constexpr QColor adviceBarLine{203, 203, 207};
/// The bar's link to the customer service.
inline constexpr TextStyle serviceLink{.size = 14, .colour = Colors::accent};
/// The customer service's chat page: its bar's title, and the text of its lists and of what the service
/// says.
inline constexpr TextStyle serviceTitle{.size = 16, .colour = Palette::strongText};
inline constexpr TextStyle serviceText{.size = 14, .colour = Palette::strongText};
inline constexpr TextStyle adviceHint{.size = 11, .colour = Colors::secondaryText};
inline constexpr TextStyle userName{.size = 16, .bold = true};

/// The signed-in user's name and the diagnosis's buttons.
inline constexpr TextStyle actionButton{.size = 16};
inline constexpr TextStyle adviceCommit{.size = 14, .colour = Colors::textOnDark};
inline constexpr TextStyle adviceText{.size = 14};
inline constexpr TextStyle appName{.size = 17};
/// The gold and the coins of the signed-in user.
inline constexpr TextStyle balance{.size = 12, .colour = Colors::detailText};
/// A menu tile's name and a line of the advice form.
inline constexpr TextStyle caption{.size = 12};
inline constexpr TextStyle diagnosisLog{.size = 11, .colour = Colors::detailText};
inline constexpr TextStyle menuDetail{.size = 12, .colour = Palette::quietText};
/// A menu row's title and the recharge button.
inline constexpr TextStyle menuTitle{.size = 15};

}  // namespace rovane::MineStyles
