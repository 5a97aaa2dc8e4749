#include "Gift/Model/FireworkCommands.h"

#include "Network/Barrage/BarrageTool.h"

namespace rovane {
namespace {

bool isOfTheRoom(const BarrageTool& chat, const Json& broadcast) {
    return !broadcast["roomid"].isNull() && broadcast["roomid"].safeInteger() == integerValue(chat.roomId());
}

}  // namespace

void FireworkCommands::subscribe(BarrageTool& chat, const Owner& listening) const {
    // Both broadcasts tell of fireworks in every room; only a "firebro" of this room is lit here.
    for (const QString cmdid : {"firebro", "wwfirebro"}) {
        const auto here = cmdid == "firebro" ? lit : decltype(lit)();
        if (!here && !litElsewhere)
            continue;
        chat.on(cmdid, listening, [&chat, here, elsewhere = litElsewhere](const QJsonObject& command) {
            const RVFireWorkModel firework = RVFireWorkModel::fromJson(Json(command));
            if (!isOfTheRoom(chat, Json(command)))
                callIfSet(elsewhere, RVFireTool::fireworkNotice(firework));
            else
                callIfSet(here, firework);
        });
    }
    if (exploded)
        chat.on("Level.FwList", listening, [exploded = exploded](const QJsonObject& command) {
            exploded(QString::number(Json(command)["data"]["uid"].safeInteger()));
        });
    if (rewarded)
        chat.on("Level.FwGet", listening, [rewarded = rewarded](const QJsonObject& command) {
            rewarded(RVFireWorkResult::fromJson(Json(command)["data"]));
        });
}

}  // namespace rovane
