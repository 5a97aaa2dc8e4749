#include "Room/View/RoomChat.h"

#include "App/State/CurrentRoom.h"
#include "App/State/RVSession.h"
#include "Chat/Model/ChatConnection.h"
#include "Chat/Model/ChatLines.h"
#include "Chat/View/ChatListView.h"
#include "Chat/View/ChatStyles.h"
#include "Chat/View/MPBarrageRender.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/RVStatTool.h"
#include "Common/Model/Router.h"
#include "Common/View/Palette.h"
#include "Gift/Model/FireworkCommands.h"
#include "Gift/Model/GiftCommands.h"
#include "Gift/Model/RVFireTool.h"
#include "Gift/View/RVAwardPopView.h"
#include "Gift/View/RVBarrageFireworks.h"
#include "Gift/View/RVGiftBrgCtnView.h"
#include "Platform/Device.h"
#include "Player/Model/RVCdnTool.h"
#include "Player/Model/RVPlayerSettings.h"
#include "Player/View/VideoPlayer.h"
#include "Room/Model/ChatColours.h"
#include "Room/Model/RoomChatRules.h"
#include "Room/Model/RoomCommands.h"
#include "Room/Model/RoomSession.h"
#include "Room/View/RoomPlayback.h"
#include "Room/View/RoomStyles.h"
#include "Ui/Popup.h"
#include "Ui/Tip.h"
#include "Ui/Trace.h"

#include <QCoreApplication>

namespace rovane {
namespace {

/// Typed as a line, it opens the diagnostics of the play instead of being said.
constexpr auto kLiveInfoCode = "/qzvk";
constexpr Duration kLiveInfoDelay = 1s;

}  // namespace

RoomChat::RoomChat(RVBarrageView& list, RVBarrageFireworks& fireworks, VideoPlayer& player,
                   RoomPlayback& playback, const RoomSession& session)
    : RoomChatReceiver(list, session, RoomChatRules::UnboundPhone::OfferBinding),
      fireworks_(fireworks),
      player_(player),
      playback_(playback),
      flyingLook_(PlayerSettings::current().barrageConfig) {
    player.liveControl()->addBarrageRenderWithConfig(player.gestureView(), flyingLook_);
    connect(&RVSettings::shared(), &RVSettings::settingChanged, this, [this](const QString& id) {
        if (PlayerSettings::isPlayerSetting(id))
            flyingLook_ = PlayerSettings::current().barrageConfig;
    });
    player.setChatRules(this);
    connect(&player, &VideoPlayer::videoPlayerHotText, this, [this](const QString& phrase) {
        RVStatTool::trackEvent("gamelive_hotword");
        sendBarrageMessage(phrase);
    });
    connect(&player, &VideoPlayer::videoPlayerSendText, this,
            [this](const QString& text, int colorIndex) { sendBarrageMessage(text, colorIndex); });
}

bool RoomChat::mayTakeLine() const {
    return RoomChatRules::isSignedInOrAsked(RoomChatRules::kGuestLineReason);
}

bool RoomChat::videoPlayerUserLogined() const {
    return RVSession::shared().isLogin();
}

bool RoomChat::videoInputShouldSelected(int colourIndex) const {
    const QString refusal =
        ChatColours::shared().info().checkCanUseBrg(static_cast<BarrageColor>(colourIndex));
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
    const bool flies = landscape && playback_.isLive() && !PlayerSettings::current().barrageConfig.closed;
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
    if (text == kLiveInfoCode)
        return Clock::after(kLiveInfoDelay, this, [this] { emit liveInfoWanted(); });
    playback_.reportSilenceBroken();
    RVChatMessage line;
    line.text = text;
    line.setMsgc(colourIndex);
    ChatLines::send(ChatConnection::shared(), line, session().standing().mascots);
}

void RoomChat::subscribeRoom(QObject* listening) {
    BarrageTool& chat = ChatConnection::shared();
    connect(this, &RoomChatListener::viewersCounted, listening,
            [this](qint64 viewers) { player_.liveControl()->setUsersNum(viewers); });
    connect(this, &RoomChatListener::chatConnecting, listening,
            [this] { chatList().addMessageTip("正在连接聊天服务...", RoomStyles::chatConnectionTip); });
    connect(this, &RoomChatListener::chatSignedIn, listening,
            [this](const Json& answer) { didLoginBarrageServer(answer); });
    subscribeFireworks(listening);
    GiftCommands::on(chat, listening, [this](const GiftGiven& gift) { didRecivedGift(gift); });
    ChatLines::on(chat, listening, [this](const RVChatMessage& line) { didRecivedBarrage(line); });
    RoomChatRules::onNotice(chat, listening, [this](const RVNotiModel& notice) {
        if (showsOverLandscapeLive())
            emit noticeArrived(notice);
    });
    RoomCommands{
        .live = [this](int status) { playback_.anchorStatusToldByChat(status); },
        .warned = [this](bool warned) { playback_.roomWarned(warned); },
        .fanSigned = [this](const ChatRow& row) { chatList().addMessage(row); },
        .noted = [](const QString& text, bool asksBinding) { tellNote(text, asksBinding); },
        .activity = [this](const ActivityMessage& command) { emit activityArrived(command); },
        .timedGift =
            [this](const QString& text) { chatList().addMessageTip(text, RoomStyles::timedGiftTip); },
        .streamQueryAnswered = [](const Json& answer) { RVCdnTool::shared().setLocalIPInfo(answer); },
    }
        .subscribe(chat, listening);
    GiftCommands::onLuckyAward(chat, listening, [](const Json& award) { RVAwardPopView::show(award); });
}

void RoomChat::subscribeFireworks(QObject* listening) {
    FireworkCommands{
        .lit =
            [this](const RVFireWorkModel& firework) {
                fireworks_.addFireworks(firework);
                if (showsOverLandscapeLive())
                    emit noticeArrived(RVFireTool::fireworkNotice(firework));
            },
        .exploded = [this](const QString& uid) { fireworks_.explodeFirework(uid); },
        .rewarded = [this](const RVFireWorkResult& reward) { fireworks_.getFireworkAward(reward); },
    }
        .subscribe(ChatConnection::shared(), listening);
}

void RoomChat::tellNote(const QString& text, bool asksBinding) {
    if (asksBinding)
        RoomChatRules::offerBinding(text, QCoreApplication::instance());
    else
        CommonFunc::showAlert("提示", text);
}

void RoomChat::didRecivedGift(const GiftGiven& gift) {
    if (gift.isSuper()) {
        if (showsOverLandscapeLive())
            emit giftNoticeArrived(RVGiftBrgCtnView::noticeOfGift(gift));
        // Another room's super gift is only told of.
        const std::optional<RVRoomConfig>& room = CurrentRoom::shared().config();
        if (!room || gift.roomId != room->ID)
            return;
    }
    chatList().addMessage(gift.row());
    emit giftGiven(gift);
}

void RoomChat::didLoginBarrageServer(const Json& answer) {
    chatList().addMessageTip("已成功连接弹幕服务", RoomStyles::chatConnectionTip);
    playback_.reportLine();
    // The session has read the viewer's standing from the answer.
    const ViewerStanding& standing = session().standing();
    emit mascotsUnlocked(standing.mascots);
    playback_.setPermission(standing.fansPermission);
    playback_.reportOpenRoom();
    chatList().addMessage(ChatRow::signIn(standing.nickname, session().knownInfo().nickname));
    emit signedIn(ActivityMessage{answer.safeDict()});
}

void RoomChat::didRecivedBarrage(const RVChatMessage& line) {
    if (isViewer(line.fromuid) && line.nbro == 0) {
        ChatColours::shared().countOwnLine();
        emit ownLineCounted();
    }
    listLine(line);
    fly(line);
    Trace::setCounter("chat-lines", ++linesHeard_);
}

bool RoomChat::showsOverLandscapeLive() const {
    return Device::shared().orientation() == Orientation::Landscape &&
           player_.currentStyle() == VideoPlayer::Style::Live;
}

void RoomChat::fly(const RVChatMessage& line) {
    if (!showsOverLandscapeLive())
        return;
    const QString text = RoomChatRules::flyingText(line);
    if (text.isEmpty())
        return;
    const QColor colour = line.msgc > 0 ? line.fullColor : Colors::textOnDark;
    const int size = flyingLook_.getFontSize();
    flying()->addDescriptor({.pos = static_cast<MPBarrageDescriptor::Rows>(flyingLook_.posType),
                             .fontSize = static_cast<double>(size),
                             .textColor = colour,
                             .attributedText = withEmoticons(
                                 text, colour, Fonts::of(ChatStyles::flyingLine.at(size)), size + 4)});
}

}  // namespace rovane
