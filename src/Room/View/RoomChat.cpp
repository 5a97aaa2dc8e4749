#include "Room/View/RoomChat.h"

#include "App/State/CurrentRoom.h"
#include "App/State/RVSession.h"
#include "App/State/RVSettings.h"
#include "Chat/Model/ChatLines.h"
#include "Chat/View/ChatListView.h"
#include "Chat/View/MPBarrageRender.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/RVStatTool.h"
#include "Common/Model/Router.h"
#include "Common/View/Palette.h"
#include "Gift/Model/GiftCommands.h"
#include "Gift/Model/RVFireTool.h"
#include "Gift/View/RVAwardPopView.h"
#include "Gift/View/RVBarrageFireworks.h"
#include "Gift/View/RVGiftBrgCtnView.h"
#include "Network/Barrage/BarrageTool.h"
#include "Pay/View/RVSafePayController.h"
#include "Platform/Device.h"
#include "Player/Model/RVCdnTool.h"
#include "Player/View/VideoPlayer.h"
#include "Room/Model/RoomChatRules.h"
#include "Room/View/RoomPlayback.h"
#include "Ui/Popup.h"
#include "Ui/Tip.h"
#include "Ui/Trace.h"

namespace rovane {
namespace {

/// Typed as a line, it opens the diagnostics of the play instead of being said.
constexpr auto kLiveInfoCode = "/qzvk";
constexpr Duration kLiveInfoDelay = 1s;
/// A note of this kind asks the viewer to bind a phone.
constexpr int kBindingNote = 12;
/// The status of a room held back for a breach of the rules.
constexpr auto kWarnedRoom = "1";
/// The super gift, which every room is told of.
constexpr qint64 kSuperGift = 6;

}  // namespace

RoomChat::RoomChat(RVBarrageView& list, RVBarrageFireworks& fireworks, VideoPlayer& player,
                   RoomPlayback& playback)
    : RoomChatReceiver(list, RoomChatRules::UnboundPhone::OfferBinding),
      fireworks_(fireworks),
      player_(player),
      playback_(playback) {
    player.liveControl()->addBarrageRenderWithConfig(player.gestureView(),
                                                     RVSettings::shared().playerSettings().barrageConfig);
    player.videoPlayerUserLogined = [] { return RVSession::shared().isLogin(); };
    connect(&player, &VideoPlayer::videoPlayerHotText, this, [this](const QString& phrase) {
        RVStatTool::trackEvent("gamelive_hotword");
        sendBarrageMessage(phrase);
    });
    connect(&player, &VideoPlayer::videoPlayerSendText, this,
            [this](const QString& text, int colorIndex) { sendBarrageMessage(text, colorIndex); });
    player.liveControl()->videoInputShouldSelected = [this](int colourIndex) {
        return mayChooseColour(colourIndex);
    };
}

bool RoomChat::mayChooseColour(int colourIndex) const {
    const QString refusal =
        RVSession::shared().user().colorBrgInfo.checkCanUseBrg(static_cast<BarrageColor>(colourIndex));
    if (refusal.isEmpty())
        return true;
    if (auto* room = dynamic_cast<View*>(player_.parentWidget()))
        Tip::show(room, refusal, Tip::Position::Top);
    return false;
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

void RoomChat::sendBarrageMessage(const QString& text, int colourIndex) {
    if (!RoomChatRules::maySendLine(*this, unboundPhone()))
        return;
    BarrageTool& client = BarrageTool::shared();
    if (text == kLiveInfoCode)
        return Clock::after(kLiveInfoDelay, this, [this] { emit liveInfoWanted(); });
    playback_.reportSilenceBroken();
    RVChatMessage line;
    line.text = text;
    line.setMsgc(colourIndex);
    ChatLines::send(client, line);
}

void RoomChat::subscribeRoom(QObject* listening) {
    BarrageTool& chat = BarrageTool::shared();
    connect(&chat, &BarrageTool::didRecivedCntChange, listening,
            [this](qint64 viewers) { player_.liveControl()->setUsersNum(viewers); });
    connect(&chat, &BarrageTool::didBarrageStatusChanged, listening,
            [this](BarrageState state) { didBarrageStatusChanged(state); });
    connect(&chat, &BarrageTool::didLoginBarrageServer, listening,
            [this](const QJsonObject& answer) { didLoginBarrageServer(answer); });
    chat.on("notepopup", listening, [this](const QJsonObject& note) { didRecieveNotePopup(note); });
    chat.onFamily("timegift", listening, [this](const QJsonObject& command) { didRecivedActivity(command); });
    chat.onFamily("JS_", listening, [this](const QJsonObject& command) { didRecivedActivity(command); });
    subscribeFireworks(listening);
    GiftCommands::on(chat, listening, [this](const QJsonObject& command) { didRecivedGift(command); });
    ChatLines::on(chat, listening, [this](const RVChatMessage& line) { didRecivedBarrage(line); });
    RoomChatRules::onNotice(chat, listening, [this](const RVNotiModel& notice) {
        if (showsOverLandscapeLive())
            emit noticeArrived(notice);
    });
    chat.on("warningroom", listening, [this](const QJsonObject& command) {
        playback_.roomWarned(Json(command)["status"].safeString() == kWarnedRoom);
    });
    chat.on("flashquery", listening,
            [](const QJsonObject& answer) { RVCdnTool::shared().setLocalIPInfo(Json(answer)); });
    chat.on("signmsg", listening,
            [this](const QJsonObject& command) { chatList().addMessage(command, ChatLineKind::FansSign); });
    chat.on("Gift.AprilAwardNotify", listening,
            [](const QJsonObject& command) { RVAwardPopView::show(Json(command)); });
    chat.on("live", listening, [this](const QJsonObject& command) {
        playback_.anchorStatusToldByChat(Json(command)["status"].safeInt());
    });
    chat.on("checkipsafe", listening, [this](const QJsonObject&) { didRecieveSafePayMsg(); });
}

void RoomChat::subscribeFireworks(QObject* listening) {
    BarrageTool& chat = BarrageTool::shared();
    chat.on("firebro", listening, [this, &chat](const QJsonObject& command) {
        if (!RoomChatRules::isThisRoomsFirework(chat, command))
            return;
        fireworks_.addFireworks(Json(command));
        if (showsOverLandscapeLive())
            emit noticeArrived(RVFireTool::fireworkNotice(Json(command)));
    });
    chat.on("Level.FwList", listening,
            [this](const QJsonObject& command) { fireworks_.explodeFirework(Json(command)); });
    chat.on("Level.FwGet", listening,
            [this](const QJsonObject& command) { fireworks_.getFireworkAward(Json(command)); });
}

void RoomChat::didBarrageStatusChanged(BarrageState state) {
    if (state == BarrageState::Connecting)
        return chatList().addMessageTip("正在连接聊天服务...", Palette::chatConnectionTip);
    if (state != BarrageState::SignedIn)
        return;
    chatList().addMessageTip("已成功连接弹幕服务", Palette::chatConnectionTip);
    const ChatIdentity& identity = BarrageTool::shared().identity();
    emit mascotsUnlocked(identity.girlEmoPermission);
    playback_.reportLine();
    playback_.setPermission(identity.userFansPermission);
}

void RoomChat::didRecieveNotePopup(const QJsonObject& note) {
    const Json json(note);
    const QString text = json["c"].safeString();
    if (json["type"].safeInt() == kBindingNote)
        RVSafePayTool::showUnBindAlert(text, true);
    else
        CommonFunc::showAlert("提示", text);
}

void RoomChat::didRecivedActivity(const QJsonObject& command) {
    const Json json(command);
    if (json["cmdid"].safeString() == "timegiftbro" && json["cnt"].safeInteger() != 0) {
        chatList().addMessageTip(QString("%1送给主播%2%3%4")
                                     .arg(json["name"].safeString(), json["cnt"].safeString(),
                                          json["unit"].safeString(), json["gname"].safeString()),
                                 Palette::timedGiftTip);
    }
    emit activityArrived(command);
}

void RoomChat::didRecivedGift(const QJsonObject& command) {
    const Json data = Json(command)["data"];
    if (data["pid"].safeInteger() == kSuperGift) {
        if (showsOverLandscapeLive() && !data.safeDict().isEmpty())
            emit giftNoticeArrived(RVGiftBrgCtnView::noticeOfGift(data));
        // Another room's super gift is only told of.
        const std::optional<RVRoomConfig>& room = CurrentRoom::shared().config();
        if (!room || data["roomid"].safeString() != room->ID)
            return;
    }
    chatList().addMessage(command, ChatLineKind::Gift);
    emit giftGiven(command);
}

void RoomChat::didLoginBarrageServer(const QJsonObject& answer) {
    playback_.reportOpenRoom();
    chatList().addMessage(answer, ChatLineKind::SignIn);
    emit signedIn(answer);
}

void RoomChat::didRecivedBarrage(const RVChatMessage& line) {
    RVSession& session = RVSession::shared();
    const bool own = session.isLogin() && line.fromuid == session.user().uid;
    if (own && line.nbro == 0) {
        session.updateUser([](RVUser& user) {
            ++user.colorBrgInfo.totalCnt;
            ++user.colorBrgInfo.crrMsgAddCnt;
            user.colorBrgInfo.checkMsgCnt();
        });
        emit ownLineCounted();
    }
    tellIfNotice(line);
    emit lineSaid(own, line.dict["content"].toString());
    chatList().addMessage(line.dict, ChatLineKind::Chat);
    fly(line);
    Trace::setCounter("chat-lines", ++linesHeard_);
}

bool RoomChat::showsOverLandscapeLive() const {
    return Device::shared().orientation() == Orientation::Landscape &&
           player_.currentStyle() == VideoPlayer::Style::Live;
}

void RoomChat::didRecieveSafePayMsg() {
    if (const std::optional<RVRoomConfig>& room = CurrentRoom::shared().config())
        showSpendingCheck(SpendingCheck::SmsCode, [&room] { return RVSafePayController::present(room->ID); });
    emit spendingHeldBack();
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
