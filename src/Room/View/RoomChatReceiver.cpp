#include "Room/View/RoomChatReceiver.h"

#include "App/State/RVSession.h"
#include "Chat/Model/ChatConnection.h"
#include "Chat/Model/RVChatMessage.h"
#include "Chat/View/ChatListView.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Prompter.h"
#include "Pay/View/RVSafePayController.h"
#include "Room/Model/ChatColours.h"
#include "Room/Model/RoomCommands.h"
#include "Room/Model/RoomSession.h"
#include "Ui/Popup.h"

namespace rovane {

RoomChatReceiver::RoomChatReceiver(ChatListView& list, const RoomSession& session,
                                   RoomChatRules::UnboundPhone unbound)
    : list_(list), session_(session), unbound_(unbound) {
    connect(&session, &RoomSession::standingChanged, this,
            [this](const ViewerStanding& standing) { list_.setStanding(standing); });
}

void RoomChatReceiver::subscribe(QObject* listening) {
    subscribeRoom(listening);
    subscribeShared(listening);
    if (!session_.rules().broadcasts)
        subscribeViewer(listening);
    emit listeningBegan(listening);
}

void RoomChatReceiver::subscribeShared(QObject* listening) {
    BarrageTool& chat = ChatConnection::shared();
    RoomCommands{
        .welcomed = [this](const ChatRow& welcome) { list_.addMessage(welcome); },
        .muted = [this](const ChatRow& notice) { list_.addMessage(notice); },
        .tip = [](const QString& tip) { CommonFunc::showTip(tip); },
        .signedInElsewhere = [this] { signedInElsewhere(); },
    }
        .subscribe(chat, listening);
}

void RoomChatReceiver::subscribeViewer(QObject* listening) {
    BarrageTool& chat = ChatConnection::shared();
    RoomChatRules::onFireworkAnswer(chat, listening);
    SpendingChecks{
        .smsCodeAsked =
            [this] {
                smsCodeCheck_.open([this] { return RVSafePayController::present(session_.config().ID); });
                emit spendingHeldBack();
            },
        .sentCodeAsked =
            [this](const Json& notice) {
                sentCodeCheck_.open([this, &notice] {
                    return RVSafePayTool::didRecivedGoldUpCheck(
                        notice, unbound_ == RoomChatRules::UnboundPhone::OfferBinding);
                });
                emit spendingHeldBack();
            },
        .checked = [this](const SpendingCheckResult& result) { emit spendingChecked(result); },
    }
        .subscribe(chat, listening);
    connect(this, &RoomChatListener::chatSignedIn, listening, [](const Json& answer) {
        if (!RVSession::shared().isLogin())
            return;
        ChatColours::shared().countSignedIn(answer, RVSession::shared().user().slevel.pos);
    });
}

void RoomChatReceiver::signedInElsewhere() {
    endChat();
}

void RoomChatReceiver::listLine(const RVChatMessage& line) {
    if (line.isNotice())
        Prompter::shared().showAlert("管理员发来通知", line.dict["content"].toString(), {"确定"}, {});
    emit lineSaid(isViewer(line.fromuid), line.dict["content"].toString());
    list_.addMessage(ChatRow::line(line));
}

bool RoomChatReceiver::isViewer(const QString& uid) {
    const RVSession& session = RVSession::shared();
    return session.isLogin() && !uid.isEmpty() && uid == session.user().uid;
}

}  // namespace rovane
