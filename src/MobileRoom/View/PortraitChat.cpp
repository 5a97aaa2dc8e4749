#include "MobileRoom/View/PortraitChat.h"

#include "App/State/RVSession.h"
#include "Chat/Model/RVChatMessage.h"
#include "Chat/View/ChatListView.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Prompter.h"
#include "Common/Model/Router.h"
#include "Common/View/Palette.h"
#include "Gift/View/MPLikeView.h"
#include "Gift/View/RVGiftBrgCtnView.h"
#include "MobileRoom/View/PortraitPlayback.h"
#include "Network/Barrage/BarrageTool.h"
#include "Pay/View/RVSafePayController.h"
#include "Room/Model/RoomChatRules.h"
#include "Room/Model/RoomSession.h"

namespace rovane {
namespace {

/// The chat server lets a viewer in one place only; this code says the viewer signed in elsewhere.
const QString kSignedInElsewhere = "59";
/// The super gift, which every room is told of.
constexpr qint64 kSuperGift = 6;

bool isViewer(const Json& uid) {
    const RVSession& session = RVSession::shared();
    return session.isLogin() && !uid.safeString().isEmpty() && uid.safeString() == session.user().uid;
}

}  // namespace

PortraitChat::PortraitChat(MPBarrageView& list, MPLikeView& likes, PortraitPlayback& playback,
                           const RoomSession& session)
    : list_(list), likes_(likes), playback_(playback), session_(session) {
    connect(&playback, &PortraitPlayback::anchorBrieflyAway, this,
            [this] { list_.addMessageTip("系统消息:主播暂时离开，请耐心等待", Palette::systemTip); });
    connect(&session, &RoomSession::chatReset, this, [this] { saveUserInfo_.reset(); });
}

PortraitChat::~PortraitChat() {
    stopListening();
}

void PortraitChat::stopListening() {
    if (BarrageTool::shared().barrageDelegate() == this)
        BarrageTool::shared().setBarrageDelegate(nullptr);
}

void PortraitChat::listen() {
    BarrageTool::shared().setBarrageDelegate(this);
}

void PortraitChat::sendBarrageMessage(const QString& text) {
    if (!RoomChatRules::maySendLine(*this, RoomChatRules::UnboundPhone::Tell))
        return;
    BarrageTool& client = BarrageTool::shared();
    if (text.trimmed().isEmpty())
        return;
    RVChatMessage line;
    line.text = text;
    client.sendMsgCommand(line);
}

void PortraitChat::didLoginBarrageServer(const QJsonObject& answer) {
    chatSeversConnect_ = true;
    playback_.reportLine();
    if (!saveUserInfo_) {
        saveUserInfo_ = answer;
        list_.addMessage(answer, ChatLineKind::SignIn);
    }
    if (RVSession::shared().isLogin()) {
        RVSession::shared().updateUser([&answer](RVUser& user) {
            RoomChatRules::countSignedInLines(user.colorBrgInfo, answer, user.slevel.pos);
        });
    }
}

void PortraitChat::didFinshloadInfo(const RVRoomInfo&) {
    // After the chat client has finished taking the room's servers.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!saveUserInfo_ || !chatSeversConnect_)
                return;
            list_.addMessage(*saveUserInfo_, ChatLineKind::SignIn);
            chatSeversConnect_ = false;
        },
        Qt::QueuedConnection);
}

void PortraitChat::didRecivedErrorCode(const QString& code) {
    if (code != kSignedInElsewhere)
        return;
    // Chat ends for this visit; the next room, sign-in or return to the app connects again.
    BarrageTool& client = BarrageTool::shared();
    client.setBarrageDelegate(nullptr);
    client.closeSocket();
    client.reset();
}

void PortraitChat::didRecivedNotice(const QJsonObject&, const QString& text) {
    Prompter::shared().showAlert("管理员发来通知", text, {"确定"}, {});
}

void PortraitChat::didRecivedBarrageMessage(const QJsonObject& command, const QString&, int kind) {
    if (kind == 2)
        emit noticeCame(
            {.notiType = RVNotiModel::Kind::Content, .content = Json(command)["content"].safeString()});
    else if (kind == 1)
        fireworkFullTips(command);
}

void PortraitChat::fireworkFullTips(const QJsonObject& command) {
    emit noticeCame(RVFireTool::fireworkNotice(Json(command)));
}

void PortraitChat::didRecivedTips(const QJsonObject& command) {
    const Json tips(command);
    if (tips["cmdid"].safeString() == "notetips")
        CommonFunc::showTip(tips["tips"].safeString());
}

void PortraitChat::didRecieveSafePayMsg(const QJsonObject&) {
    RVSafePayController::present(session_.config().ID);
    emit spendingHeldBack();
}

void PortraitChat::didRecivedGoldUpCheck(const QJsonObject& command) {
    RVSafePayTool::didRecivedGoldUpCheck(Json(command), false);
    emit spendingHeldBack();
}

void PortraitChat::didRecivedUpSMSResult(const QJsonObject& command) {
    emit spendingChecked(command);
}

void PortraitChat::didRecivedGift(const QJsonObject& command, const QString&) {
    const Json data = Json(command)["data"];
    if (data["pid"].safeInteger() == kSuperGift) {
        if (!data.safeDict().isEmpty())
            emit giftNoticeCame(RVGiftBrgCtnView::noticeOfGift(data));
        // Another room's super gift is only told of.
        if (data["roomid"].safeString() != session_.config().ID)
            return;
    }
    list_.addMessage(command, ChatLineKind::Gift);
    emit giftGiven(command);
    emit commentCame(command);
}

void PortraitChat::didRecivedBarrage(const QJsonObject& command, const RVChatMessage& line) {
    emit lineSaid(isViewer(Json(line.fromuid)), line.dict["content"].toString());
    list_.addMessage(command, ChatLineKind::Chat);
    emit commentCame(command);
}

void PortraitChat::didRecivedWelcome(const QJsonObject& command, const QString&) {
    list_.addMessage(command, ChatLineKind::Welcome);
}

void PortraitChat::didRecivedBlockUserNotify(const QJsonObject& command) {
    // The muted viewer is not told so in the list.
    if (isViewer(Json(command)["blockuid"]))
        return;
    list_.addMessage(command, ChatLineKind::BlockNotice);
}

void PortraitChat::didRecivedLiveStatusChangedNotify(const QJsonObject& command) {
    playback_.liveStatusDidChanged(Json(command)["status"].safeInt());
}

void PortraitChat::didRecivedFirework(const QJsonObject& command) {
    const Json answer(command);
    const QString cmdid = answer["cmdid"].safeString();
    if (cmdid == "usefire") {
        RoomChatRules::fireworkAnswered(answer);
    } else if (cmdid == "firebro") {
        emit fireworkLit(command);
        fireworkFullTips(command);
    } else if (cmdid == "Level.FwList") {
        emit fireworkExploded(QString::number(answer["data"]["uid"].safeInteger()));
    } else if (cmdid == "Level.FwGet") {
        const RVFireWorkResult reward = RVFireWorkResult::fromJson(answer["data"]);
        if (!reward.user.isEmpty() && reward.amount() != 0)
            emit fireworkRewarded(reward);
    }
}

void PortraitChat::didRecivedLike(const QJsonObject& command) {
    likes_.recvData(Json(command));
}

void PortraitChat::didRecivedVistor(const QJsonObject& command) {
    emit vistorCame(command);
}

void PortraitChat::didRecivedCntChange(qint64 viewers) {
    emit viewersCounted(viewers);
}

void PortraitChat::didBarrageStatusChanged(BarrageState state) {
    if (state == BarrageState::SignedIn)
        emit chatSignedIn();
}

}  // namespace rovane
