#include "Room/Model/RoomActivity.h"

#include "Network/Barrage/BarrageTool.h"

namespace rovane {

RoomActivity RoomActivity::fromReply(const Json& reply, const QString& roomId, const QString& gameId) {
    const Json first = reply["data"].at(0);
    RoomActivity activity;
    if (first.isObject())
        activity.activity = first.safeDict();
    activity.room = {{"roomid", roomId}, {"channelId", first["channelId"].safeString()}, {"gameId", gameId}};
    return activity;
}

QString RoomActivity::bannerAddress() const {
    return activity ? Json(*activity)["url"].safeString().trimmed() : QString();
}

bool ActivityMessage::send(BarrageTool& chat, bool asActivity) const {
    return asActivity ? chat.sendActiveJson(command) : chat.sendJson(command);
}

}  // namespace rovane
