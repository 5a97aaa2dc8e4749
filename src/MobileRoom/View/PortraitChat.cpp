#include "MobileRoom/View/PortraitChat.h"

#include "App/State/RVSession.h"
#include "Chat/Model/ChatLines.h"
#include "Chat/View/ChatListView.h"
#include "Common/Model/Router.h"
#include "Common/View/Palette.h"
#include "Gift/Model/GiftCommands.h"
#include "Gift/View/MPLikeView.h"
#include "Gift/View/RVGiftBrgCtnView.h"
#include "MobileRoom/View/PortraitPlayback.h"
#include "Network/Barrage/BarrageTool.h"
#include "Pay/View/RVSafePayController.h"
#include "Room/Model/RoomChatRules.h"
#include "Room/Model/RoomSession.h"
#include "Ui/Popup.h"

namespace rovane {
namespace {

/// The super gift, which every room is told of.
constexpr qint64 kSuperGift = 6;
/// Only the gifts of this kind fly over the turned video.
constexpr qint64 kFlyingGift = 1;

}  // namespace

PortraitChat::PortraitChat(MPBarrageView& list, MPLikeView& likes, PortraitPlayback& playback,
                           const RoomSession& session)
    : RoomChatReceiver(list, RoomChatRules::UnboundPhone::Tell),
      likes_(likes),
      playback_(playback),
      session_(session) {
    connect(&playback, &PortraitPlayback::anchorBrieflyAway, this,
            [this] { chatList().addMessageTip("系统消息:主播暂时离开，请耐心等待", Palette::systemTip); });
    connect(&session, &RoomSession::chatReset, this, [this] { saveUserInfo_.reset(); });
}

PortraitChat::~PortraitChat() {
    stopListening();
}

void PortraitChat::sendBarrageMessage(const QString& text) {
    if (!RoomChatRules::maySendLine(*this, unboundPhone()))
        return;
    BarrageTool& client = BarrageTool::shared();
    if (text.trimmed().isEmpty())
        return;
    RVChatMessage line;
    line.text = text;
    ChatLines::send(client, line);
}

void PortraitChat::subscribeRoom(QObject* listening) {
    BarrageTool& chat = BarrageTool::shared();
    connect(&chat, &BarrageTool::didLoginBarrageServer, listening,
            [this](const QJsonObject& answer) { didLoginBarrageServer(answer); });
    connect(&chat, &BarrageTool::didFinshloadInfo, listening, [this] { didFinshloadInfo(); });
    connect(&chat, &BarrageTool::didRecivedCntChange, listening,
            [this](qint64 viewers) { emit viewersCounted(viewers); });
    connect(&chat, &BarrageTool::didBarrageStatusChanged, listening, [this](BarrageState state) {
        if (state == BarrageState::SignedIn)
            emit chatSignedIn();
    });
    GiftCommands::on(chat, listening, [this](const QJsonObject& command) { didRecivedGift(command); });
    ChatLines::on(chat, listening, [this](const RVChatMessage& line) { didRecivedBarrage(line); });
    RoomChatRules::onNotice(chat, listening, [this](const RVNotiModel& notice) { emit noticeCame(notice); });
    chat.on("live", listening, [this](const QJsonObject& command) {
        playback_.liveStatusDidChanged(Json(command)["status"].safeInt());
    });
    chat.on("checkipsafe", listening, [this](const QJsonObject&) {
        showSpendingCheck(SpendingCheck::SmsCode,
                          [this] { return RVSafePayController::present(session_.config().ID); });
        emit spendingHeldBack();
    });
    chat.on("like", listening, [this](const QJsonObject& command) { likes_.recvData(Json(command)); });
    for (const char* cmdid : {"newava", "noteava"})
        chat.on(cmdid, listening, [this](const QJsonObject& command) { emit vistorCame(command); });
    subscribeFireworks(listening);
}

void PortraitChat::subscribeFireworks(QObject* listening) {
    BarrageTool& chat = BarrageTool::shared();
    chat.on("firebro", listening, [this, &chat](const QJsonObject& command) {
        if (!RoomChatRules::isThisRoomsFirework(chat, command))
            return;
        emit fireworkLit(command);
        emit noticeCame(RVFireTool::fireworkNotice(Json(command)));
    });
    chat.on("Level.FwList", listening, [this](const QJsonObject& command) {
        emit fireworkExploded(QString::number(Json(command)["data"]["uid"].safeInteger()));
    });
    chat.on("Level.FwGet", listening, [this](const QJsonObject& command) {
        const RVFireWorkResult reward = RVFireWorkResult::fromJson(Json(command)["data"]);
        if (!reward.user.isEmpty() && reward.amount() != 0)
            emit fireworkRewarded(reward);
    });
}

void PortraitChat::didLoginBarrageServer(const QJsonObject& answer) {
    chatSeversConnect_ = true;
    playback_.reportLine();
    if (!saveUserInfo_) {
        saveUserInfo_ = answer;
        chatList().addMessage(answer, ChatLineKind::SignIn);
    }
}

void PortraitChat::didFinshloadInfo() {
    // After the chat client has finished taking the room's servers.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!saveUserInfo_ || !chatSeversConnect_)
                return;
            chatList().addMessage(*saveUserInfo_, ChatLineKind::SignIn);
            chatSeversConnect_ = false;
        },
        Qt::QueuedConnection);
}

void PortraitChat::didRecivedGift(const QJsonObject& command) {
    const Json data = Json(command)["data"];
    if (data["pid"].safeInteger() == kSuperGift) {
        if (!data.safeDict().isEmpty())
            emit giftNoticeCame(RVGiftBrgCtnView::noticeOfGift(data));
        // Another room's super gift is only told of.
        if (data["roomid"].safeString() != session_.config().ID)
            return;
    }
    chatList().addMessage(command, ChatLineKind::Gift);
    emit giftGiven(command);
    if (data["tid"].safeInteger() == kFlyingGift)
        emit commentCame(command);
}

void PortraitChat::didRecivedBarrage(const RVChatMessage& line) {
    const QString content = line.dict["content"].toString();
    tellIfNotice(line);
    emit lineSaid(isViewer(Json(line.fromuid)), content);
    chatList().addMessage(line.dict, ChatLineKind::Chat);
    emit commentCame(line.dict);
}

}  // namespace rovane
