#pragma once

#include <QString>

#include <optional>

namespace rovane {

/// What the viewer chose of the lines, and when the sign-in reminder of the player last showed.
namespace VARizoRouteTool {

struct Choice {
    int route = 0;
    int quality = 0;
};

void putRoute(int route, int quality);
std::optional<Choice> route();
bool isTipLoginInPlayToday();
void markTipLoginInPlay();

}  // namespace VARizoRouteTool

}  // namespace rovane
