#include "Gift/Model/RVProp.h"

#include "Records/RVRoomInfo.h"

namespace rovane {
namespace {

QStringList textsOf(const Json& array) {
    QStringList texts;
    for (const Json& item : array.safeArray())
        texts += item.safeString();
    return texts;
}

}  // namespace

RVUserProp RVUserProp::fromJson(const Json& json) {
    return {json["id"].safeString(),        json["pid"].safeString(),     json["count"].safeInteger(),
            json["beginTime"].safeString(), json["endTime"].safeString(), json["multiUse"].safeInteger(),
            json["propType"].safeInteger()};
}

RVProp RVProp::fromJson(const Json& json) {
    const Json room = json["availableRange"]["room"];
    return {.ID = json["id"].safeString(),
            .combNum = json["combNum"].safeInteger(),
            .name = json["name"].safeString(),
            .type = json["type"].safeInteger(),
            .largeImg = json["largeImg"].safeString(),
            .smallImg = json["smallImg"].safeString(),
            .commonLevel = json["commonLevel"].safeString(),
            .vipLevel = json["vipLevel"].safeString(),
            .useCharge = json["useCharge"].safeInteger(),
            .txt = json["txt"].safeString(),
            .room = {room["all"].safeString(), textsOf(room["gameIds"]), textsOf(room["roomIds"])},
            .available = json["available"].safeBool(),
            .lightProp = std::nullopt};
}

bool RVProp::canUseIn(const RVRoomInfo& info, int tier) const {
    if (vipLevel.toLongLong() > tier)
        return false;
    if (room.all == "1")
        return true;
    if (!room.gameIds.isEmpty()) {
        if (!room.gameIds.contains(info.gameId))
            return false;
        return room.roomIds.isEmpty() || room.roomIds.contains(info.ID);
    }
    return room.roomIds.contains(info.ID);
}

}  // namespace rovane
