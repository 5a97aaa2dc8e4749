#include "Pay/Model/SpendingChecks.h"

#include "Network/Barrage/BarrageTool.h"

namespace rovane {

SpendingCheckResult SpendingCheckResult::fromJson(const Json& json) {
    return {.status = json["status"].safeInt(),
            .uid = json["uid"].safeString(),
            .roomId = json["roomid"].safeString()};
}

void SpendingChecks::subscribe(BarrageTool& chat, const Owner& listening) const {
    if (smsCodeAsked)
        chat.on("checkipsafe", listening, [asked = smsCodeAsked](const QJsonObject&) { asked(); });
    if (sentCodeAsked)
        chat.on("Gold.UpCheck", listening,
                [asked = sentCodeAsked](const QJsonObject& command) { asked(Json(command)); });
    if (checked)
        chat.on("notebcheck", listening, [checked = checked](const QJsonObject& result) {
            checked(SpendingCheckResult::fromJson(Json(result)));
        });
}

}  // namespace rovane
