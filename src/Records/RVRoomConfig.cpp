#include "Records/RVRoomConfig.h"

namespace rovane {

RVRoomConfig RVRoomConfig::fromJson(const Json& json) {
    return {
        .ID = json["id"].safeString(),
        .title = json["title"].safeString(),
        .spic = json["spic"].safeString(),
        .gender = json["gender"].safeInt(),
        .status = static_cast<LiveStatus>(json["status"].safeInt()),
        .line = json["line"].safeString(),
        .videoId = json["videoId"].safeString(),
        .verscr = json["verscr"].safeBool(),
    };
}

QJsonObject RVRoomConfig::toJson() const {
    return {{"id", ID},
            {"title", title},
            {"spic", spic},
            {"gender", gender},
            {"status", static_cast<int>(status)},
            {"line", line},
            {"videoId", videoId},
            {"verscr", verscr}};
}

std::optional<RVPreloadCdn> RVRoomConfig::preloadCdn() const {
    const Json decoded = Json::parseBase64(line);
    return decoded.isObject() ? std::optional(RVPreloadCdn::fromJson(decoded)) : std::nullopt;
}

RVRoomItem RVRoomItem::fromJson(const Json& json) {
    RVRoomItem item{RVRoomConfig::fromJson(json)};
    item.roomId = json["roomId"].safeString();
    item.uid = json["uid"].safeString();
    item.nickname = json["nickname"].safeString();
    item.avatar = json["avatar"].safeString();
    item.gameId = json["gameId"].safeString();
    item.gameName = json["gameName"].safeString();
    item.bpic = json["bpic"].safeString();
    item.online = json["online"].safeString();
    item.follows = json["follows"].safeString();
    item.highlight = json["highlight"].safeInt();
    item.location = json["location"].safeString();
    if (isBlank(item.location))
        item.location = "火星";
    if (item.ID.isEmpty() && !isBlank(item.roomId))
        item.ID = item.roomId;
    return item;
}

}  // namespace rovane
