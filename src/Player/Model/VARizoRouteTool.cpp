#include "Player/Model/VARizoRouteTool.h"

#include "App/State/RVDBManager.h"
#include "Platform/Clock.h"

namespace rovane {
namespace {

const QString kRouteKey = "live_routeQua_ID";
const QString kTipKey = "play_tiplogin_ID";

QString today() {
    return Clock::now().date().toString(Qt::ISODate);
}

}  // namespace

void VARizoRouteTool::putRoute(int route, int quality) {
    RVDBManager::shared().putDict(
        QJsonObject{{"route", route}, {"quality", quality}, {"time", Clock::secondsSinceEpoch()}}, kRouteKey,
        Table::Device);
}

std::optional<VARizoRouteTool::Choice> VARizoRouteTool::route() {
    const Json stored = RVDBManager::shared().getObjectById(kRouteKey, Table::Device);
    if (stored.isNull())
        return std::nullopt;
    return Choice{.route = stored["route"].safeInt(), .quality = stored["quality"].safeInt()};
}

bool VARizoRouteTool::isTipLoginInPlayToday() {
    return RVDBManager::shared().getStringById(kTipKey, Table::Device) == today();
}

void VARizoRouteTool::markTipLoginInPlay() {
    RVDBManager::shared().putString(today(), kTipKey, Table::Device);
}

}  // namespace rovane
