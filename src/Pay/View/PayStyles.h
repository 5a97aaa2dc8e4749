#pragma once

#include "Common/View/Palette.h"

/// The looks of paying: the packs to recharge, the records of the account and the safety check.
namespace rovane::PayStyles {

// Colours of its own, which no other part of the product uses.
/// A choice that is not ticked.
inline constexpr QColor untickedText{180, 180, 180};
/// The safety check's verify button, ready and waiting.
inline constexpr QColor verify{65, 193, 250};
inline constexpr QColor verifyWaiting{190, 192, 196};

/// How a recharge ended, in the list of records.
inline constexpr QColor failedStatus{244, 0, 0};
inline constexpr QColor succeededStatus{0, 244, 0};
/// The words of the safety check's headline that tell what happened.
inline constexpr QColor safeWarning{255, 0, 0};

inline constexpr TextStyle packPrice{.size = 16, .bold = true};
inline constexpr TextStyle recordsLink{.size = 16, .colour = Colors::accent};
inline constexpr TextStyle agreementTick{.size = 12, .colour = untickedText};
inline constexpr TextStyle guessTitle{.size = 14, .bold = true};
inline constexpr TextStyle safeHeadline{.size = 14};
inline constexpr TextStyle safeCommit{.size = 16};
/// The code that a safe payment asks for.
inline constexpr TextStyle codeField{.size = 14};

inline constexpr TextStyle agreementLink{.size = 12, .colour = Colors::accent};
inline constexpr TextStyle balanceTitle{.size = 12};
/// The gold and the coins held, each after its name.
inline constexpr TextStyle balanceCaption{.size = 12, .colour = Palette::bodyText};
inline constexpr TextStyle goldBalance{.size = 16, .colour = Colors::accent};
inline constexpr TextStyle coinBalance{.size = 16, .colour = Palette::bodyText};
/// The gold of a pack, and the times and numbers of the records.
inline constexpr TextStyle detail{.size = 12, .colour = Palette::quietText};
inline constexpr TextStyle done{.size = 16, .colour = Colors::accent};
inline constexpr TextStyle doneTitle{.size = 16, .colour = Palette::quietText};
inline constexpr TextStyle rechargeButton{.size = 16, .colour = Colors::textOnDark};
inline constexpr TextStyle recordName{.size = 14, .colour = Palette::bodyText};
inline constexpr TextStyle recordText{.size = 14};
inline constexpr TextStyle recordTime{.size = 14, .colour = Colors::secondaryText};
inline constexpr TextStyle recordTitle{.size = 12, .colour = Palette::bodyText};
inline constexpr TextStyle safeButton{.size = 14, .colour = Colors::textOnDark};
/// A pack's price, a form's title and what was paid.
inline constexpr TextStyle title{.size = 16};

}  // namespace rovane::PayStyles
