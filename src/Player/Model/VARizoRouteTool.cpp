#include "Player/Model/VARizoRouteTool.h"

#include "App/State/RVSettings.h"
#include "Platform/Clock.h"

namespace rovane {
namespace {

const DeviceSetting<QJsonObject> kRoute{"live_routeQua_ID"};
/// The day of the reminder, as an ISO date.
const DeviceSetting<QString> kTipDay{"play_tiplogin_ID"};
/// Any text once the tip has shown.
const DefaultsSetting<QString> kGuessTipShown{"guessBtnFirstShow"};

QString today() {
    return Clock::now().date().toString(Qt::ISODate);
}

}  // namespace

void VARizoRouteTool::putRoute(int route, int quality) {
    RVSettings::shared().setValue(
        kRoute, {{"route", route}, {"quality", quality}, {"time", Clock::secondsSinceEpoch()}});
}

std::optional<VARizoRouteTool::Choice> VARizoRouteTool::route() {
    const Json stored = RVSettings::shared().value(kRoute);
    if (stored.safeDict().isEmpty())
        return std::nullopt;
    return Choice{.route = stored["route"].safeInt(), .quality = stored["quality"].safeInt()};
}

bool VARizoRouteTool::isTipLoginInPlayToday() {
    return RVSettings::shared().value(kTipDay) == today();
}

void VARizoRouteTool::markTipLoginInPlay() {
    RVSettings::shared().setValue(kTipDay, today());
}

bool VARizoRouteTool::markGuessTipShown() {
    return RVSettings::shared().markOnce(kGuessTipShown, "0");
}

}  // namespace rovane
