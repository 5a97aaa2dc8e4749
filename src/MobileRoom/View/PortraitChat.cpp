#include "MobileRoom/View/PortraitChat.h"

#include "App/State/RVSession.h"
#include "Chat/Model/ChatConnection.h"
#include "Chat/Model/ChatLines.h"
#include "Chat/View/ChatListView.h"
#include "Chat/View/MPBarrageRender.h"
#include "Common/Model/Router.h"
#include "Common/View/Palette.h"
#include "Gift/Model/FireworkCommands.h"
#include "Gift/Model/GiftCommands.h"
#include "Gift/Model/LikeCounter.h"
#include "Gift/View/MPLikeView.h"
#include "Gift/View/RVGiftBrgCtnView.h"
#include "MobileRoom/View/MobileRoomStyles.h"
#include "MobileRoom/View/PortraitPlayback.h"
#include "Room/Model/RoomChatRules.h"
#include "Room/Model/RoomCommands.h"
#include "Room/Model/RoomSession.h"
#include "Ui/Popup.h"

namespace rovane {
PortraitChat::PortraitChat(MPBarrageView& list, MPLikeView& likes, PortraitPlayback& playback,
                           const RoomSession& session)
    : RoomChatReceiver(list, session, RoomChatRules::UnboundPhone::Tell), likes_(likes), playback_(playback) {
    connect(&playback, &PortraitPlayback::anchorBrieflyAway, this, [this] {
        chatList().addMessageTip("系统消息:主播暂时离开，请耐心等待", MobileRoomStyles::systemTip);
    });
    connect(&session, &RoomSession::chatReset, this, [this] { greeted_ = false; });
}

PortraitChat::~PortraitChat() {
    stopListening();
}

void PortraitChat::sendBarrageMessage(const QString& text) {
    if (!RoomChatRules::maySendLine(*this, unboundPhone()))
        return;
    if (text.trimmed().isEmpty())
        return;
    RVChatMessage line;
    line.text = text;
    ChatLines::send(ChatConnection::shared(), line, session().standing().mascots);
}

void PortraitChat::subscribeRoom(QObject* listening) {
    BarrageTool& chat = ChatConnection::shared();
    connect(this, &RoomChatListener::chatSignedIn, listening, [this] { didLoginBarrageServer(); });
    connect(this, &RoomChatListener::chatServersTaken, listening, [this] { didFinshloadInfo(); });
    GiftCommands::on(chat, listening, [this](const GiftGiven& gift) { didRecivedGift(gift); });
    ChatLines::on(chat, listening, [this](const RVChatMessage& line) { didRecivedBarrage(line); });
    RoomChatRules::onNotice(chat, listening, [this](const RVNotiModel& notice) { emit noticeCame(notice); });
    RoomCommands{
        .live = [this](int status) { playback_.liveStatusDidChanged(status); },
        .visitors = [this](const std::vector<MPVistorModel>& visitors) { emit vistorCame(visitors); },
    }
        .subscribe(chat, listening);
    LikesHeard::on(chat, listening, [this](const LikesHeard& likes) { likes_.recvData(likes); });
    FireworkCommands{
        .lit =
            [this](const RVFireWorkModel& firework) {
                emit fireworkLit(firework);
                emit noticeCame(RVFireTool::fireworkNotice(firework));
            },
        .exploded = [this](const QString& uid) { emit fireworkExploded(uid); },
        .rewarded =
            [this](const RVFireWorkResult& reward) {
                if (!reward.user.isEmpty() && reward.amount() != 0)
                    emit fireworkRewarded(reward);
            },
    }
        .subscribe(chat, listening);
}

void PortraitChat::didLoginBarrageServer() {
    chatSeversConnect_ = true;
    playback_.reportLine();
    if (!greeted_)
        greet();
}

void PortraitChat::didFinshloadInfo() {
    // After the chat client has finished taking the room's servers.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!greeted_ || !chatSeversConnect_)
                return;
            greet();
            chatSeversConnect_ = false;
        },
        Qt::QueuedConnection);
}

void PortraitChat::greet() {
    // The session has read the viewer's standing from the chat's answer.
    greeted_ = true;
    chatList().addMessage(ChatRow::signIn(session().standing().nickname, session().knownInfo().nickname));
}

void PortraitChat::didRecivedGift(const GiftGiven& gift) {
    if (gift.isSuper()) {
        emit giftNoticeCame(RVGiftBrgCtnView::noticeOfGift(gift));
        // Another room's super gift is only told of.
        if (gift.roomId != session().config().ID)
            return;
    }
    chatList().addMessage(gift.row());
    emit giftGiven(gift);
    if (gift.kind == GiftGiven::kFlyingKind)
        emit commentCame(MPBarrageRender::flyingGift(gift));
}

void PortraitChat::didRecivedBarrage(const RVChatMessage& line) {
    listLine(line);
    emit commentCame(MPBarrageRender::flyingLine(ChatRow::line(line)));
}

}  // namespace rovane
