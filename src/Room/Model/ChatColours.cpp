#include "Room/Model/ChatColours.h"

#include "App/State/RVSession.h"
#include "Room/Model/RoomChatRules.h"

namespace rovane {

ChatColours::ChatColours() {
    connect(&RVSession::shared(), &RVSession::userSwitching, this, [this] { info_ = {}; });
}

void ChatColours::countSignedIn(const Json& loginAnswer, int siteTier) {
    RoomChatRules::countSignedInLines(info_, loginAnswer, siteTier);
}

void ChatColours::countOwnLine() {
    ++info_.totalCnt;
    ++info_.crrMsgAddCnt;
    info_.checkMsgCnt();
}

void ChatColours::leaveRoom() {
    RoomChatRules::leaveRoom(info_);
}

}  // namespace rovane
