#include "Room/View/RoomChatReceiver.h"

#include "App/State/RVSession.h"
#include "Chat/Model/RVChatMessage.h"
#include "Chat/View/ChatListView.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Prompter.h"
#include "Network/Barrage/BarrageTool.h"
#include "Pay/View/RVSafePayController.h"
#include "Ui/Popup.h"

namespace rovane {
namespace {

/// The chat server lets a viewer in one place only; this code says the viewer signed in elsewhere.
const QString kSignedInElsewhere = "59";

}  // namespace

RoomChatReceiver::RoomChatReceiver(ChatListView& list, RoomChatRules::UnboundPhone unbound)
    : list_(list), unbound_(unbound) {}

void RoomChatReceiver::subscribe(QObject* listening) {
    subscribeRoom(listening);
    subscribeShared(listening);
    emit listeningBegan(listening);
}

void RoomChatReceiver::subscribeShared(QObject* listening) {
    BarrageTool& chat = BarrageTool::shared();
    for (const char* cmdid : {"notefanslevel", "notevlevel"}) {
        chat.on(cmdid, listening, [this](const QJsonObject& command) {
            if (command.contains("data"))
                list_.addMessage(command, ChatLineKind::Welcome);
        });
    }
    chat.on("blockusernotify", listening, [this](const QJsonObject& command) {
        // The muted viewer is not told so in the list.
        if (!isViewer(Json(command)["blockuid"]))
            list_.addMessage(command, ChatLineKind::BlockNotice);
    });
    chat.on("notetips", listening,
            [](const QJsonObject& command) { CommonFunc::showTip(Json(command)["tips"].safeString()); });
    connect(&chat, &BarrageTool::didRecivedErrorCode, listening,
            [this](const QString& code) { didRecivedErrorCode(code); });
    // The balance was lowered when the firework went out; the server's says what it cost, or that it did not.
    chat.on("usefire", listening, [](const QJsonObject& answer) { RoomChatRules::fireworkAnswered(answer); });
    chat.on("Gold.UpCheck", listening,
            [this](const QJsonObject& command) { didRecivedGoldUpCheck(command); });
    chat.on("notebcheck", listening, [this](const QJsonObject& result) { emit spendingChecked(result); });
    connect(&chat, &BarrageTool::didLoginBarrageServer, listening, [](const QJsonObject& answer) {
        if (!RVSession::shared().isLogin())
            return;
        RVSession::shared().updateUser([&answer](RVUser& user) {
            RoomChatRules::countSignedInLines(user.colorBrgInfo, answer, user.slevel.pos);
        });
    });
}

bool RoomChatReceiver::isViewer(const Json& uid) {
    const RVSession& session = RVSession::shared();
    return session.isLogin() && !uid.safeString().isEmpty() && uid.safeString() == session.user().uid;
}

void RoomChatReceiver::tellIfNotice(const RVChatMessage& line) {
    if (line.isNotice())
        Prompter::shared().showAlert("管理员发来通知", line.dict["content"].toString(), {"确定"}, {});
}

void RoomChatReceiver::didRecivedErrorCode(const QString& code) {
    if (code != kSignedInElsewhere)
        return;
    // Chat ends for this visit; the next room, sign-in or return to the app connects again.
    BarrageTool& client = BarrageTool::shared();
    stopListening();
    client.closeSocket();
    client.reset();
}

void RoomChatReceiver::didRecivedGoldUpCheck(const QJsonObject& command) {
    showSpendingCheck(SpendingCheck::SentCode, [this, &command] {
        return RVSafePayTool::didRecivedGoldUpCheck(Json(command),
                                                    unbound_ == RoomChatRules::UnboundPhone::OfferBinding);
    });
    emit spendingHeldBack();
}

void RoomChatReceiver::showSpendingCheck(SpendingCheck kind, const std::function<View*()>& open) {
    QPointer<View>& last = spendingChecks_[size_t(kind)];
    const Popup* shown = last ? nearest<Popup>(last.data()) : nullptr;
    if (!shown || shown->isDismissed())
        last = open();
}

}  // namespace rovane
