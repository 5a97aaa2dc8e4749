#pragma once

#include "Platform/Basics.h"
#include "Platform/Scope.h"

#include <QJsonObject>

namespace rovane {

/// Moves the open chat connection to another room, instead of making a new one.
class RVSwitchRoomTool : public Service<RVSwitchRoomTool> {
public:
    /// The callback hears of every answer until the switch is left or replaced.
    static void switchRoomToolSwitchRoomFrom(const QString& fromId, const QString& toId,
                                             std::function<void(bool switched)> callback);
    static void switchRoomToolLeaveRoom();

    /// The server's answer, from the chat client.
    void didSwitchRoomResp(const QJsonObject& answer);

private:
    std::function<void(bool switched)> switchRoomBlk_;
    qint64 fromRoomId_ = 0;
};

}  // namespace rovane
