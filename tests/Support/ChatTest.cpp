#include "Support/ChatTest.h"

#include "Room/Model/ChatViewer.h"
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
    standingWatch_.reset();
    standing = {};
    QObject::connect(&client, &BarrageTool::didLoginBarrageServer, standingWatch_.context(),
                     [this](const QJsonObject& answer) { standing.readSignInAnswer(Json(answer)); });
    client.on("Level.Fans", &standingWatch_,
              [this](const QJsonObject& command) { standing.readFansLevel(Json(command)); });
    ChatViewer::load(info.uid, false, &standingWatch_,
                     [this, &client](const std::optional<ChatViewer>& viewer) {
                         if (!viewer)
                             return;
                         standing.uid = viewer->signIn.uid;
                         standing.gid = viewer->signIn.gid;
                         standing.nickname = viewer->signIn.nickname;
                         standing.followed = viewer->followed;
                         client.signIn(viewer->signIn);
                     });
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
