#pragma once

#include "Common/View/Palette.h"

/// The looks of signing in and up, of the forms that bind a phone or recover a password, and of the account's
/// safety.
namespace rovane::AccountStyles {

// Colours of its own, which no other part of the product uses.
/// A pressed button that is white with an accent title.
inline constexpr QColor pressedTint{236, 249, 254};

/// On both sides of a form.
inline constexpr int formMargin = 20;
inline constexpr QColor fieldBorder{204, 204, 204};
inline constexpr QColor areaCodeFill{222, 222, 222};
/// The button that texts a code to bind a phone, and its title once it may send again.
inline constexpr ButtonStyle sendCodeButton{
    .title = Colors::textOnDark,
    .fill = {0, 234, 72},
    .disabledFill = {128, 128, 128},
    .cornerRadius = 5,
};
inline constexpr QColor sendCodeAgain{65, 193, 250};
/// The link to the agreement below the sign-up form.
inline constexpr TextStyle agreementLink{.size = 12};

inline constexpr TextStyle boundPhone{.size = 22, .colour = Colors::accent, .bold = true};
/// Small print: what leads up to the agreement, the other ways in.
inline constexpr TextStyle caption{.size = 12, .colour = Colors::secondaryText};
/// The button that asks for a code beside a form's field.
inline constexpr TextStyle codeButtonTitle{.size = 13, .colour = Colors::textOnDark};
inline constexpr TextStyle doneNote{.size = 14, .colour = Colors::secondaryText};
/// What a field of a form asks for, and the country picked.
inline constexpr TextStyle fieldLabel{.size = 15};
inline constexpr TextStyle formHeader{.size = 16, .colour = Palette::bodyText};
inline constexpr TextStyle formNote{.size = 14, .colour = Colors::detailText};
/// A form's title and the area code before a phone number.
inline constexpr TextStyle formTitle{.size = 16};
inline constexpr TextStyle popRegister{.size = 16, .colour = Colors::accent};
inline constexpr TextStyle popSignIn{.size = 16, .colour = Colors::textOnDark};
/// The card that asks a viewer in a room to sign in.
inline constexpr TextStyle popTitle{.size = 14, .colour = Palette::strongText};
/// The small links below the sign-in form.
inline constexpr TextStyle secondLink{.size = 12, .colour = Palette::quietText};
inline constexpr TextStyle signIn{.size = 17};
inline constexpr TextStyle tip{.size = 12, .colour = Palette::bodyText};

}  // namespace rovane::AccountStyles
