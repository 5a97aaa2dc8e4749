#pragma once

#include <QString>

#include <optional>

namespace rovane {

/// What the viewer chose of the lines, when the sign-in reminder of the player last showed, and whether the
/// quiz button's tip has.
namespace VARizoRouteTool {

struct Choice {
    int route = 0;
    int quality = 0;
};

void putRoute(int route, int quality);
std::optional<Choice> route();
bool isTipLoginInPlayToday();
void markTipLoginInPlay();
/// True only the first time: the quiz button points itself out once.
bool markGuessTipShown();

}  // namespace VARizoRouteTool

}  // namespace rovane
