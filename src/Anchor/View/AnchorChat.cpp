#include "Anchor/View/AnchorChat.h"

#include "Account/Model/UserTool.h"
#include "App/State/RVSession.h"
#include "Chat/Model/ChatConnection.h"
#include "Chat/Model/ChatLines.h"
#include "Chat/View/ChatListView.h"
#include "Room/Model/RoomCommands.h"
#include "Room/Model/RoomSession.h"

namespace rovane {

AnchorChat::AnchorChat(ChatListView& list, const RoomSession& session) : RoomChatReceiver(list, session) {}

AnchorChat::~AnchorChat() {
    stopListening();
}

void AnchorChat::subscribeRoom(QObject* listening) {
    BarrageTool& chat = ChatConnection::shared();
    connect(this, &RoomChatListener::chatSignedIn, listening, [this] {
        // The session has read the anchor's standing from the answer.
        chatList().addMessage(ChatRow::signIn(session().standing().nickname, session().knownInfo().nickname));
    });
    ChatLines::on(chat, listening, [this](const RVChatMessage& line) { listLine(line); });
    GiftCommands::on(chat, listening, [this](const GiftGiven& gift) {
        // Every room hears of some gifts; only this room's belong in its list.
        if (gift.roomId != session().config().ID)
            return;
        chatList().addMessage(gift.row());
        emit giftGiven(gift);
    });
    LikesHeard::on(chat, listening, [this](const LikesHeard& likes) { emit liked(likes); });
    RoomCommands{.visitors = [this](const std::vector<MPVistorModel>& visitors) {
        emit vistorCame(visitors);
    }}.subscribe(chat, listening);
}

void AnchorChat::signedInElsewhere() {
    UserTool::logout({.owner = this, .success = [](const Json&) { RVSession::shared().resetUserData(); }});
}

}  // namespace rovane
