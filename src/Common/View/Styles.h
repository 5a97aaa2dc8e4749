#pragma once

#include "Common/View/Palette.h"

/// The looks of the product's controls, shared by the rooms, the other features and the broadcaster's
/// screens. The toolkit's own are in Ui/Style.h.
namespace rovane::Styles {

inline constexpr TextStyle navigationButton{.size = 15, .colour = Colors::accent};
/// What a list says when it has no rows.
inline constexpr TextStyle emptyList{.size = 16, .colour = Colors::secondaryText};
inline constexpr TextStyle refreshHeader{.size = 13, .colour = Colors::secondaryText};
inline constexpr TextStyle listFooter{.size = 12, .colour = Colors::placeholder};
inline constexpr TextStyle settingTitle{.size = 15};
inline constexpr TextStyle settingDetail{.size = 13, .colour = Colors::secondaryText};
/// What a page that needs a user says while nobody is signed in.
inline constexpr TextStyle signInPrompt{.size = 15, .colour = Colors::secondaryText};

/// What is typed to search a list or the rooms.
inline constexpr TextStyle searchField{.size = 14};
/// The title of a button that asks for a code, and the larger one of the forms that pay and keep the account
/// safe.
inline constexpr TextStyle codeButtonTitle{.size = 12, .colour = Colors::textOnDark};
inline constexpr TextStyle largeCodeButtonTitle{.size = 14, .colour = Colors::textOnDark};

/// The seconds a timed button counts down.
inline constexpr TextStyle timerTitle{.size = 12, .colour = Colors::textOnDark};

/// The row of menus and settings pages.
inline constexpr RowStyle settingRow{
    .background = Colors::surface,
    .pressedBackground = Colors::pressedRow,
    .inset = 14,
    .height = 48,
};

/// A button that asks for a code, and is grey while it counts down.
inline constexpr QColor codeCounting{200, 202, 206};
inline constexpr ButtonStyle codeButton{
    .title = Colors::textOnDark,
    .fill = Colors::accent,
    .pressedFill = Colors::accentPressed,
    .disabledFill = codeCounting,
    .cornerRadius = 4,
};

/// White, darkening under a finger like a row: signing out.
inline constexpr ButtonStyle rowButton{.fill = Colors::surface, .pressedFill = Colors::pressedRow};

}  // namespace rovane::Styles
