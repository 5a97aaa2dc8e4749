#include "MobileRoom/View/PortraitChat.h"

#include "App/State/RVGlobalObject.h"
#include "Chat/Model/RVChatMessage.h"
#include "Chat/View/ChatListView.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Router.h"
#include "Gift/View/MPLikeView.h"
#include "MobileRoom/View/PortraitPlayback.h"
#include "Network/Barrage/BarrageTool.h"
#include "Network/Barrage/RVSwitchRoomTool.h"
#include "Player/Model/RVCdnTool.h"
#include "Room/Model/RoomChatRules.h"

namespace rovane {
namespace {

const QColor kSystemTipColour = QColor::fromRgbF(0.8, 0.6, 1.0);

}  // namespace

PortraitChat::PortraitChat(MPBarrageView& list, MPLikeView& likes, PortraitPlayback& playback)
    : list_(list), likes_(likes), playback_(playback) {
    connect(&playback, &PortraitPlayback::anchorBrieflyAway, this,
            [this] { list_.addMessageTip("系统消息:主播暂时离开，请耐心等待", kSystemTipColour); });
}

PortraitChat::~PortraitChat() {
    leave();
}

void PortraitChat::prepare() {
    BarrageTool& client = BarrageTool::shared();
    client.reset();
    client.setBarrageDelegate(this);
}

void PortraitChat::join(const RVRoomInfo& info, const QString& fromRoomId) {
    BarrageTool& client = BarrageTool::shared();
    client.setBarrageDelegate(this);
    const bool open = client.connectState() != BarrageState::Closed;
    client.loadBarrageServerInfo(info);
    client.loadChatRoomInfo(info.uid, [this](bool) {
        const ChatIdentity& identity = BarrageTool::shared().identity();
        emit followStateKnown(identity.isFollowed);
        RVCdnTool::shared().setCrrentGid(identity.userGid);
    });
    if (!open)
        return;
    RVSwitchRoomTool::switchRoomToolSwitchRoomFrom(fromRoomId, info.ID, [this](bool) {
        if (BarrageTool::shared().connectState() == BarrageState::Closed)
            moveRefused();
    });
}

void PortraitChat::moveRefused() {
    // A socket that the server would not move can send nothing more: a new one joins the room.
    BarrageTool& client = BarrageTool::shared();
    client.closeSocket();
    client.connectIMServer();
}

void PortraitChat::leave() {
    BarrageTool& client = BarrageTool::shared();
    if (client.barrageDelegate() != this)
        return;
    RVSwitchRoomTool::switchRoomToolLeaveRoom();
    client.closeSocket();
    client.reset();
    client.setBarrageDelegate(nullptr);
    RoomChatRules::leaveRoom(RVGlobalObject::shared().user.colorBrgInfo);
}

void PortraitChat::stopListening() {
    if (BarrageTool::shared().barrageDelegate() == this)
        BarrageTool::shared().setBarrageDelegate(nullptr);
}

void PortraitChat::listen() {
    BarrageTool::shared().setBarrageDelegate(this);
}

void PortraitChat::sendBarrageMessage(const QString& text) {
    if (!RoomChatRules::maySendLine(*this))
        return;
    BarrageTool& client = BarrageTool::shared();
    if (text.trimmed().isEmpty())
        return;
    RVChatMessage line;
    line.text = text;
    client.sendMsgCommand(line);
}

void PortraitChat::didLoginBarrageServer(const QJsonObject& answer) {
    list_.addMessage(answer, ChatLineKind::SignIn);
    playback_.reportLine();
    RVUser& user = RVGlobalObject::shared().user;
    if (RVGlobalObject::shared().isLogin())
        RoomChatRules::countSignedInLines(user.colorBrgInfo, answer, user.slevel.pos);
}

void PortraitChat::didRecivedGift(const QJsonObject& command, const QString&) {
    list_.addMessage(command, ChatLineKind::Gift);
    emit giftGiven(command);
}

void PortraitChat::didRecivedBarrage(const QJsonObject& command, const RVChatMessage&) {
    list_.addMessage(command, ChatLineKind::Chat);
}

void PortraitChat::didRecivedWelcome(const QJsonObject& command, const QString&) {
    list_.addMessage(command, ChatLineKind::Welcome);
}

void PortraitChat::didRecivedBlockUserNotify(const QJsonObject& command) {
    list_.addMessage(command, ChatLineKind::BlockNotice);
}

void PortraitChat::didRecivedLiveStatusChangedNotify(const QJsonObject& command) {
    playback_.liveStatusDidChanged(Json(command)["status"].safeInt());
}

void PortraitChat::didRecivedFirework(const QJsonObject& command) {
    const Json answer(command);
    const QString cmdid = answer["cmdid"].safeString();
    if (cmdid == "usefire")
        RoomChatRules::fireworkAnswered(answer);
    else if (cmdid == "firebro" || cmdid == "wwfirebro")
        emit fireworkLit(command);
    else if (cmdid == "Level.FwList")
        emit fireworkExploded(QString::number(answer["data"]["uid"].safeInteger()));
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

}  // namespace rovane
