#include "Room/Model/ChatViewer.h"

#include "App/State/RVAPIConfig.h"
#include "App/State/RVSession.h"
#include "Platform/ProblemReportKit.h"
#include "Room/Model/LiveTool.h"

namespace rovane {

ChatViewer ChatViewer::fromJson(const Json& data, bool tryLive) {
    const RVSession& session = RVSession::shared();
    return {
        .signIn =
            {
                .uid = QString::number(data["uid"].safeInteger()),
                .gid = QString::number(data["gid"].safeInteger()),
                .sid = data["sid"].safeString(),
                .nickname = session.isLogin() ? session.user().nickname : QString(),
                .digestText = RVAPIConfig::shared().setting("chatDigestText").safeString(),
                .tryLive = tryLive,
                .timestamp = qint32(data["timestamp"].safeInteger()),
                .roomData =
                    data["roomdata"].isNull() ? std::nullopt : std::optional(data["roomdata"].value()),
            },
        .followed = data["isFollow"].safeBool(),
    };
}

void ChatViewer::load(const QString& anchorUid, bool tryLive, Owner owner,
                      std::function<void(const std::optional<ChatViewer>&)> loaded) {
    const auto failed = [loaded] {
        ProblemReportKit::shared().log("chat: the chat identity did not come");
        loaded(std::nullopt);
    };
    const auto request = tryLive ? LiveTool::loadTryLiveChatMsg : LiveTool::loadChatMsgWithAnchorId;
    request(anchorUid,
            {
                .owner = std::move(owner),
                .success = [loaded, tryLive](const Json& reply) { loaded(fromJson(reply["data"], tryLive)); },
                .error = [failed](const Json&) { failed(); },
                .failure = failed,
            });
}

}  // namespace rovane
