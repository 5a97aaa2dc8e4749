#include "Room/View/RoomChat.h"

#include "App/State/CurrentRoom.h"
#include "App/State/RVSession.h"
#include "App/State/RVSettings.h"
#include "Chat/Model/RVChatMessage.h"
#include "Chat/View/ChatListView.h"
#include "Chat/View/MPBarrageRender.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/RVStatTool.h"
#include "Common/Model/Router.h"
#include "Gift/Model/RVFireTool.h"
#include "Network/Barrage/BarrageTool.h"
#include "Pay/View/RVSafePayController.h"
#include "Platform/Device.h"
#include "Player/View/VideoPlayer.h"
#include "Room/Model/RoomChatRules.h"
#include "Room/View/RoomPlayback.h"
#include "Ui/Trace.h"

namespace rovane {
namespace {

/// Typed as a line, it opens the diagnostics of the play instead of being said.
constexpr auto kLiveInfoCode = "/qzvk";
constexpr Duration kLiveInfoDelay = 1s;

}  // namespace

RoomChat::RoomChat(RVBarrageView& list, VideoPlayer& player, RoomPlayback& playback)
    : list_(list), player_(player), playback_(playback) {
    player.liveControl()->addBarrageRenderWithConfig(player.gestureView(),
                                                     RVSettings::shared().playerSettings().barrageConfig);
    player.videoPlayerUserLogined = [] { return RVSession::shared().isLogin(); };
    connect(&player, &VideoPlayer::videoPlayerHotText, this, [this](const QString& phrase) {
        RVStatTool::trackEvent("gamelive_hotword");
        sendBarrageMessage(phrase);
    });
    connect(&player, &VideoPlayer::videoPlayerSendText, this,
            [this](const QString& text, int colorIndex) { sendBarrageMessage(text, colorIndex); });
}

MPBarrageRender* RoomChat::flying() const {
    return player_.liveControl()->renderer();
}

void RoomChat::turned(bool landscape) {
    MPBarrageRender* renderer = flying();
    const bool flies =
        landscape && playback_.isLive() && !RVSettings::shared().playerSettings().barrageConfig.closed;
    renderer->setVisible(flies);
    if (flies)
        renderer->start();
    else
        renderer->stop();
}

RoomChat::~RoomChat() {
    stopListening();
}

void RoomChat::stopListening() {
    if (BarrageTool::shared().barrageDelegate() == this)
        BarrageTool::shared().setBarrageDelegate(nullptr);
}

void RoomChat::listen() {
    BarrageTool::shared().setBarrageDelegate(this);
}

void RoomChat::sendBarrageMessage(const QString& text, int colourIndex) {
    if (!RoomChatRules::maySendLine(*this))
        return;
    BarrageTool& client = BarrageTool::shared();
    if (text == kLiveInfoCode)
        return Clock::after(kLiveInfoDelay, this, [this] { emit liveInfoWanted(); });
    playback_.reportSilenceBroken();
    RVChatMessage line;
    line.text = text;
    line.setMsgc(colourIndex);
    client.sendMsgCommand(line);
}

void RoomChat::didRecivedCntChange(qint64 viewers) {
    player_.liveControl()->setUsersNum(viewers);
}

void RoomChat::didLoginBarrageServer(const QJsonObject& answer) {
    playback_.reportOpenRoom();
    list_.addMessage(answer, ChatLineKind::SignIn);
    if (RVSession::shared().isLogin()) {
        RVSession::shared().updateUser([&answer](RVUser& user) {
            RoomChatRules::countSignedInLines(user.colorBrgInfo, answer, user.slevel.pos);
        });
    }
}

void RoomChat::didRecivedGift(const QJsonObject& command, const QString&) {
    list_.addMessage(command, ChatLineKind::Gift);
    emit giftGiven(command);
}

void RoomChat::didRecivedBarrage(const QJsonObject& command, const RVChatMessage& line) {
    RVSession& session = RVSession::shared();
    const bool own = session.isLogin() && line.fromuid == session.user().uid;
    if (own && line.nbro == 0) {
        session.updateUser([](RVUser& user) {
            ++user.colorBrgInfo.totalCnt;
            ++user.colorBrgInfo.crrMsgAddCnt;
            user.colorBrgInfo.checkMsgCnt();
        });
    }
    emit lineSaid(own, line.dict["content"].toString());
    list_.addMessage(command, ChatLineKind::Chat);
    fly(line);
    Trace::setCounter("chat-lines", ++linesHeard_);
}

void RoomChat::didRecivedBarrageMessage(const QJsonObject& command, const QString&, int kind) {
    constexpr int kOtherRoomsFirework = 1;
    constexpr int kSystemMessage = 2;
    if (!showsOverLandscapeLive())
        return;
    if (kind == kSystemMessage)
        emit noticeArrived({.content = Json(command)["content"].safeString()});
    else if (kind == kOtherRoomsFirework)
        emit noticeArrived(RVFireTool::fireworkNotice(Json(command)));
}

bool RoomChat::showsOverLandscapeLive() const {
    return Device::shared().orientation() == Orientation::Landscape &&
           player_.currentStyle() == VideoPlayer::Style::Live;
}

void RoomChat::didRecivedWelcome(const QJsonObject& command, const QString&) {
    list_.addMessage(command, ChatLineKind::Welcome);
}

void RoomChat::didRecivedBlockUserNotify(const QJsonObject& command) {
    list_.addMessage(command, ChatLineKind::BlockNotice);
}

void RoomChat::didRecivedLiveStatusChangedNotify(const QJsonObject& command) {
    playback_.liveStatusDidChanged(static_cast<LiveStatus>(Json(command)["status"].safeInt()));
}

void RoomChat::didRecivedFirework(const QJsonObject& command) {
    const Json answer(command);
    // The balance was lowered when the firework went out; the server's says what it cost, or that it did not.
    if (answer["cmdid"].safeString() == "usefire")
        RoomChatRules::fireworkAnswered(answer);
}

void RoomChat::didRecieveSafePayMsg(const QJsonObject&) {
    if (const std::optional<RVRoomConfig>& room = CurrentRoom::shared().config())
        RVSafePayController::present(room->ID);
    emit spendingHeldBack();
}

void RoomChat::didRecivedGoldUpCheck(const QJsonObject& command) {
    RVSafePayTool::didRecivedGoldUpCheck(Json(command), true);
    emit spendingHeldBack();
}

void RoomChat::didRecivedUpSMSResult(const QJsonObject& command) {
    emit spendingChecked(command);
}

void RoomChat::fly(const RVChatMessage& line) {
    const RVBarrageConfig& look = RVSettings::shared().playerSettings().barrageConfig;
    if (!showsOverLandscapeLive())
        return;
    const QString text = RoomChatRules::flyingText(line);
    if (text.isEmpty())
        return;
    const QColor colour = line.msgc > 0 ? line.fullColor : Colors::textOnDark;
    const int size = look.getFontSize();
    flying()->addDescriptor({.pos = static_cast<MPBarrageDescriptor::Rows>(look.posType),
                             .fontSize = static_cast<double>(size),
                             .textColor = colour,
                             .attributedText = withEmoticons(text, colour, Fonts::regular(size), size + 4)});
}

}  // namespace rovane
