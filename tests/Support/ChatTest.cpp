#include "Support/ChatTest.h"

#include "Room/Model/LiveTool.h"

#include <algorithm>

namespace rovane {

RVRoomInfo ChatTest::roomInfo(int roomId, Json* data) {
    RVRoomInfo info;
    Lifetime load;
    LiveTool::loadRoomInfoWithRoomId(QString::number(roomId),
                                     {
                                         .owner = &load,
                                         .success =
                                             [&](const Json& reply) {
                                                 info = RVRoomInfo::fromJson(reply["data"]);
                                                 if (data)
                                                     *data = reply["data"];
                                             },
                                     });
    settle();
    return info;
}

void ChatTest::enter(BarrageTool& client, const RVRoomInfo& info) {
    client.reset();
    client.loadBarrageServerInfo(info);
    client.loadChatRoomInfo(info.uid, {}, {});
    settle();
}

bool ChatTest::signsInAs(const QString& nickname) {
    return waitUntil([this, &nickname] {
        return std::ranges::any_of(chat.received, [&nickname](const QJsonObject& command) {
            return command["cmdid"] == "loginreq" && command["nickname"] == nickname;
        });
    });
}

}  // namespace rovane
