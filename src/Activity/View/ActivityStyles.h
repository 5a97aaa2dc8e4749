#pragma once

#include "Common/View/Palette.h"

/// The looks of the room activities: the quizzes, the guards, the tasks, the gold egg, the lottery and the
/// slots.
namespace rovane::ActivityStyles {

// Colours of its own, which no other part of the product uses.
/// The track of a progress bar.
inline constexpr QColor progressTrack{234, 235, 236};
/// The room quiz drawer over the player: its cards, their frames and the bet bar.
inline constexpr QColor quizCard{26, 26, 26};
inline constexpr QColor quizCardLine{51, 51, 51};
inline constexpr QColor quizBar{35, 35, 35};
/// The second answer of a quiz, against the accent colour of the first.
inline constexpr QColor quizSecondAnswer{246, 44, 55};
/// The viewer's pick on a quiz card, and the count-down of an activity quiz.
inline constexpr QColor quizHighlight{251, 226, 81};

/// The margin of the sheet that makes a viewer a guard, and of its options.
inline constexpr int guardSheetInset = 12;
/// An option of the guard sheet, and what it says to pay.
inline constexpr TextStyle guardOption{.size = 12, .colour = Palette::strongText};
/// The guards' levels, a page each.
inline constexpr TextStyle guardLevelTab{.size = 15};
/// The plate below the lottery's reels that tells what was won.
inline constexpr QColor lotteryResultBar{137, 51, 0};
inline constexpr TextStyle slotsReel{.size = 32, .colour = Colors::textOnDark, .bold = true};
/// A daily task's row.
inline constexpr QColor taskRow{247, 247, 247};

/// The egg's giver, a guard's name, and the guard's buttons.
inline constexpr TextStyle accentTitle{.size = 16, .colour = Colors::accent};
/// A quiz result's note and the captions of a bet.
inline constexpr TextStyle betCaption{.size = 10, .colour = Colors::secondaryText};
/// The bets on a quiz's answer, in the answer's colour.
inline constexpr TextStyle betCount{.size = 9};
/// What an egg, a quiz result, an activity or a task says.
inline constexpr TextStyle body{.size = 14};
inline constexpr TextStyle bonusTime{.size = 14, .colour = Colors::textOnDark};
/// The guarded one, an activity's time and a task's award.
inline constexpr TextStyle detail{.size = 12, .colour = Colors::secondaryText};
/// The count-down on the gold egg.
inline constexpr TextStyle eggTime{.size = 12, .colour = {170, 93, 0}};
inline constexpr TextStyle guardDetail{.size = 12, .colour = Palette::bodyText};
inline constexpr TextStyle guardName{.size = 12, .colour = Palette::strongText};
inline constexpr TextStyle guardPaidTitle{.size = 16, .colour = Palette::strongText};
inline constexpr TextStyle guardPay{.size = 16, .colour = Colors::textOnDark};
inline constexpr TextStyle guardStatus{.size = 11, .colour = Palette::quietText};
inline constexpr TextStyle guardTitle{.size = 14, .colour = Palette::strongText};
inline constexpr TextStyle guardUpgrade{.size = 11, .colour = Colors::accent};
inline constexpr TextStyle lotteryResult{.size = 12, .colour = Colors::textOnDark};
inline constexpr TextStyle quizConfirm{.size = 15, .colour = Colors::accent};
inline constexpr TextStyle quizCountdown{.size = 10, .colour = Colors::white(0.3)};
inline constexpr TextStyle quizHeading{.size = 14, .colour = Colors::accent};
inline constexpr TextStyle quizQuestion{.size = 14, .colour = Palette::bodyText};
inline constexpr TextStyle quizResultTitle{.size = 18};
/// The answers, the question and the score on a quiz card.
inline constexpr TextStyle quizText{.size = 10, .colour = Colors::textOnDark};
inline constexpr TextStyle quizTimer{.size = 8, .colour = quizHighlight};
inline constexpr TextStyle quizTitle{.size = 9, .colour = Colors::textOnDark};
inline constexpr TextStyle taskAward{.size = 23, .colour = Colors::accent};
inline constexpr TextStyle taskExperience{.size = 12};
inline constexpr TextStyle taskLevel{.size = 16};
inline constexpr TextStyle taskLevelFigure{.size = 24, .colour = Colors::accent, .bold = true};

}  // namespace rovane::ActivityStyles
