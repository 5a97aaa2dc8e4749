#include "Network/Barrage/RVSwitchRoomTool.h"

#include "Network/Barrage/BarrageTool.h"
#include "Records/Json.h"

namespace rovane {

void RVSwitchRoomTool::switchRoomToolSwitchRoomFrom(const QString& fromId, const QString& toId,
                                                    std::function<void(bool switched)> callback) {
    RVSwitchRoomTool& tool = shared();
    tool.switchRoomBlk_ = std::move(callback);
    tool.fromRoomId_ = integerValue(fromId);
    BarrageTool::shared().sendSwitchRoomCommand(toId);
}

void RVSwitchRoomTool::switchRoomToolLeaveRoom() {
    RVSwitchRoomTool& tool = shared();
    tool.switchRoomBlk_ = {};
    tool.fromRoomId_ = 0;
}

void RVSwitchRoomTool::didSwitchRoomResp(const QJsonObject& answer) {
    const Json reply(answer);
    const bool switched = !reply["result"].safeBool() && reply["newchatroomid"].safeInteger() != fromRoomId_;
    // The caller may leave or switch again from its callback, which replaces the stored one.
    if (const auto callback = switchRoomBlk_)
        callback(switched);
}

}  // namespace rovane
