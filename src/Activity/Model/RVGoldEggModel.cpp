#include "Activity/Model/RVGoldEggModel.h"

#include "Network/Barrage/BarrageTool.h"

namespace rovane {
namespace {

/// A countdown longer than this is a garbled one; a day is more than any activity waits.
constexpr qint64 kLongestWait = 24 * 3600;

}  // namespace

std::optional<RVGoldEggModel> RVGoldEggModel::fromJson(const Json& json) {
    const QString source = json["source"].safeString();
    if (source != "sword" && source != "bonus")
        return std::nullopt;
    return RVGoldEggModel{
        .source = source == "sword" ? Source::Egg : Source::Envelope,
        .type = json["type"].safeInt(),
        .lefttm = std::clamp<qint64>(json["lefttm"].safeInteger(), 0, kLongestWait),
        .cdendtm = json["cdendtm"].safeInteger(),
        .uid = json["uid"].safeInteger(),
        .nickname = json["nickname"].safeString(),
        .avatar = json["avatar"].safeString(),
    };
}

void RVGoldEggModel::on(BarrageTool& chat, Owner listening,
                        std::function<void(const RVGoldEggModel&)> handler) {
    chat.on("active_come_santa", listening, [handler = std::move(handler)](const QJsonObject& command) {
        if (const std::optional<RVGoldEggModel> egg = fromJson(Json(command)))
            handler(*egg);
    });
}

bool RVGoldEggModel::takeSecond() {
    if (lefttm <= 0)
        return false;
    --lefttm;
    return true;
}

}  // namespace rovane
