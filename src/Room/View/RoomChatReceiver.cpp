#include "Room/View/RoomChatReceiver.h"

#include "App/State/RVSession.h"
#include "Chat/View/ChatListView.h"
#include "Network/Barrage/BarrageTool.h"
#include "Pay/View/RVSafePayController.h"
#include "Ui/Popup.h"

namespace rovane {

RoomChatReceiver::RoomChatReceiver(ChatListView& list, RoomChatRules::UnboundPhone unbound)
    : list_(list), unbound_(unbound) {}

void RoomChatReceiver::subscribe(QObject* listening) {
    subscribeRoom(listening);
    subscribeShared(listening);
}

void RoomChatReceiver::subscribeShared(QObject* listening) {
    BarrageTool& chat = BarrageTool::shared();
    for (const char* cmdid : {"notefanslevel", "notevlevel"}) {
        chat.on(cmdid, listening, [this](const QJsonObject& command) {
            if (command.contains("data"))
                list_.addMessage(command, ChatLineKind::Welcome);
        });
    }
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
