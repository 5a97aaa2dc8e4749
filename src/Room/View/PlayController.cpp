#include "Room/View/PlayController.h"

#include "Account/Model/AccountRoutes.h"
#include "Account/Model/UserTool.h"
#include "Activity/Model/ActivityRoutes.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "App/State/RVSettings.h"
#include "Chat/View/ChatListView.h"
#include "Chat/View/MPBarrageRender.h"
#include "Chat/View/RVBlockUserViewController.h"
#include "Chat/View/RVKeyboardView.h"
#include "Chat/View/RVKeywordAnimView.h"
#include "Chat/View/RVMoreView.h"
#include "Chat/View/RVNotiBrgCtnerView.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/DeviceTool.h"
#include "Common/Model/Notifications.h"
#include "Common/Model/Prompter.h"
#include "Common/Model/RVStatTool.h"
#include "Common/Model/Router.h"
#include "Gift/View/MPGiftEffectView.h"
#include "Gift/View/MPGiftView.h"
#include "Mine/Model/MineRoutes.h"
#include "Network/Barrage/BarrageTool.h"
#include "Network/LAG/LagReportTool.h"
#include "Partner/Model/PartnerRoutes.h"
#include "Player/Model/PlayerRoutes.h"
#include "Player/Model/RVCdnTool.h"
#include "Player/Model/RVPlayInfoCenter.h"
#include "Player/Model/VARizoRouteTool.h"
#include "Player/Model/VideoPlayerTool.h"
#include "Player/View/VideoPlayer.h"
#include "Room/Model/LiveTool.h"
#include "Room/Model/RoomFanSign.h"
#include "Room/Model/RoomRoutes.h"
#include "Room/View/GuideReadingView.h"
#include "Room/View/RVChangeRoomView.h"
#include "Room/View/RVFansSignController.h"
#include "Room/View/RVFollowPop.h"
#include "Room/View/RVPlayHeader.h"
#include "Room/View/RVSuspendWindow.h"
#include "Room/View/VARizoAnchorView.h"
#include "Room/View/VARizoInfoController.h"
#include "Room/View/VARizoRankView.h"
#include "Ui/Pager.h"
#include "Ui/Screen.h"

namespace rovane {
namespace {

constexpr auto kPageName = "游戏直播间";
/// How long a guest watches before being offered better pictures for signing in.
constexpr Duration kGuestReminder = 300s;
constexpr auto kPartnerGameId = "13";

}  // namespace

PlayController::PlayController(const RVRoomConfig& config) : Page(Qt::white), roomConfig_(config) {
    RVGlobalObject::shared().roomConfig = config;
    RVCdnTool::shared().setCrrentVid(config.videoId);
    setSwipeBackWidth(0);
    setStatusBarStyle(StatusBarStyle::Light);
    makePlayer(RVSuspendWindow::shared().adoptFor(config.ID));
    addBottom();
}

PlayController::~PlayController() {
    if (!left_)
        destoryPlayerController();
}

void PlayController::warmUp(View& root) {
    // A room that is open already has done the warming up, and the warm-up room would take its place.
    if (RVGlobalObject::shared().roomConfig || RVSuspendWindow::shared().data())
        return;
    {
        PlayController room({.ID = kWarmUpRoom});
        room.setParent(&root);
        room.setGeometry(root.rect());
        room.loadViewIfNeeded();
        room.layoutChildren();
    }
    RVGlobalObject::shared().roomConfig.reset();
}

void PlayController::makePlayer(std::unique_ptr<RVSuspend> carried) {
    // Every room starts with the flying lines on, and the setting follows.
    RVSettings& settings = RVSettings::shared();
    RVBarrageConfig opened = settings.playerSettings().barrageConfig;
    opened.closed = false;
    settings.setBarrageConfig(opened);
    const VideoPlayerConfig config{.barrageConfig = opened,
                                   .hardDecode = settings.playerSettings().hardDecode};
    std::unique_ptr<RVSuspendPlayer> carriedView;
    if (carried && carried->playerView) {
        carriedView = std::move(carried->playerView);
        roomInfo_ = carried->roomInfo;
    }
    layout_ = std::make_unique<RoomLayout>(*this, std::move(carriedView), config);
    playback_ = std::make_unique<RoomPlayback>(*player());
    if (carried && roomInfo_)
        playback_->carryOver(carried->line, carried->quality);
    connectPlayer();
}

void PlayController::connectPlayer() {
    connect(player(), &VideoPlayer::videoPlayerBackClick, this,
            [this] { closedControllerWithSuspendShow(true); });
    connect(player(), &VideoPlayer::videoPlayerSleepTimeOn, this, [this] {
        VideoPlayerTool::toFullScreen(false);
        closedControllerWithSuspendShow(false);
    });
    connect(player(), &VideoPlayer::videoPlayerFullClick, this, [this](bool fullScreen) {
        RVStatTool::trackEvent("gamelive_fullscreen");
        if (!fullScreen || playback_->liveModel())
            return VideoPlayerTool::toFullScreen(fullScreen);
        CommonFunc::showTip("正在加载");
    });
    connect(player(), &VideoPlayer::barrageConfigChanged, this,
            [](const RVBarrageConfig& config) { RVSettings::shared().setBarrageConfig(config); });
    connect(player(), &VideoPlayer::videoPlayerShareClick, this, [] {
        RVStatTool::trackEvent("gamelive_share");
        Router::shared().open(pages::share);
    });
    connect(player(), &VideoPlayer::videoPlayerFullShareClick, this,
            [] { Router::shared().open(pages::share); });
    connect(player(), &VideoPlayer::videoPlayerAirplayClick, this,
            [] { Router::shared().open(pages::casting); });
    connect(player(), &VideoPlayer::videoPlayerRecommendClick, this, &PlayController::createChangeView);
    connect(player(), &VideoPlayer::videoPlayerChatBackLiveClick, this,
            &PlayController::changeVideoOrChatMode);
    connect(playback_.get(), &RoomPlayback::signInWanted, this,
            [](const QString& reason) { Router::shared().open(pages::loginGate, reason); });
    connect(&Device::shared(), &Device::orientationChanged, this, [this] {
        if (readingView_)
            readingView_->dispose();
        const bool landscape = Device::shared().orientation() == Orientation::Landscape;
        layout_->turn(landscape);
        chat_->turned(landscape);
    });
}

void PlayController::addBottom() {
    chat_ = std::make_unique<RoomChat>(*barrageView(), *player(), *playback_);
    gifts_ = std::make_unique<RoomGifts>(*giftView());
    giftView()->changeNameSeccessReConnect = [this](const QString&) { signInToChatAgain(); };
    connect(chat_.get(), &RoomChat::giftGiven, this, [this](const QJsonObject& command) {
        layout_->giftEffects()->addGiftEffect(command, true);
        gifts_->giftEchoed(command);
    });
    connect(chat_.get(), &RoomChat::lineSaid, this, [this](bool own, const QString& content) {
        if (isShowGift_ && !layout_->isLandscape() &&
            layout_->pager()->currentIndex() == RoomLayout::ChatPage)
            keywordRain()->showAnm(own, content);
    });
    connect(chat_.get(), &RoomChat::noticeArrived, noticeStrip(), &RVNotiBrgCtnerView::addBarrage);
    connect(chat_.get(), &RoomChat::spendingHeldBack, gifts_.get(), &RoomGifts::giftHeldBack);
    connect(chat_.get(), &RoomChat::spendingChecked, this,
            [this](const QJsonObject& result) { gifts_->spendingVerified(result, roomConfig_.ID); });
    connect(layout_->keyboard(), &RVKeyboardView::keyboardViewType, this, [this](RVKeyboardView::Kind kind) {
        if (kind == RVKeyboardView::Kind::Gift)
            gifts_->controlGiftClick(true);
        else if (kind == RVKeyboardView::Kind::More)
            refreshMorePanel();
    });
    connect(layout_->keyboard(), &RVKeyboardView::otherType, this, &PlayController::moreItemChosen);
    connect(chat_.get(), &RoomChat::liveInfoWanted, this, &PlayController::needNaviToLiveInfo);
    connect(player(), &VideoPlayer::videoPlayerGiftClick, this, [this] { gifts_->controlGiftClick(false); });
    connect(player(), &VideoPlayer::videoPlayerEffectClick, this, [this](bool hidden) {
        RVStatTool::trackEvent("gamelive_gift_effective");
        isShowGift_ = !hidden;
        layout_->giftEffects()->setVisible(isShowGift_);
    });

    connect(header()->tabs(), &SegmentBar::tapped, this, &PlayController::itemSelect);
    connect(layout_->pager(), &Pager::scrolled, this, [this] { setNeedsLayout(); });
    connect(layout_->pager(), &Pager::currentChanged, this, [this](int index) {
        if (index == RoomLayout::ChatPage && !barItemCanSelect_)
            showVideoToLiveAlert();
        layout_->keyboard()->tapAction();
        setNeedsLayout();
    });
    connect(header(), &RVPlayHeader::signBtnClick, this, &PlayController::signBtnClick);
    connect(anchorView(), &VARizoAnchorView::updateFollowState, this, &PlayController::updateFollowState);
    connect(anchorView(), &VARizoAnchorView::showLiveNotice, this, &PlayController::showLiveNotice);
    connect(anchorView(), &VARizoAnchorView::videoItemClick, this, &PlayController::videoItemClick);
    connect(chat_.get(), &RoomChat::followStateKnown, this, &PlayController::updateFollowState);
    connect(layout_->keyboard(), &RVKeyboardView::sendResource, this,
            [this](const QString& text) { chat_->sendBarrageMessage(text); });
}

void PlayController::viewDidLoad() {
    RVStatTool::liveViewDidLoadSet();
    chat_->prepare();
    if (roomConfig_.ID == kWarmUpRoom)
        return;
    if (CommonFunc::checkEnterTimesForKey(GuideReadingView::kEnterTimesKey) == 1)
        showGuideReading();
    loadRoomInfo();
    RVCdnTool::shared().updateIPes();
    watch5Timer_.startOnce(kGuestReminder, [this] { watch5Finished(); });
    LagReportTool::shared().connectToServer();
    Notifications& notifications = Notifications::shared();
    connect(&notifications, &Notifications::userSignIn, this, [this] {
        watch5Timer_.stop();
        reloadPlayItem(roomConfig_);
    });
    connect(&notifications, &Notifications::userSignOut, this, [this] { reloadPlayItem(roomConfig_); });
    connect(&notifications, &Notifications::settingDidChange, this, &PlayController::mineSettingDidChange);
    connect(&notifications, &Notifications::needLogin, this,
            [] { Router::shared().open(pages::loginGate, "您还未登录"); });
    connect(&notifications, &Notifications::needBind, this, [this] {
        CommonFunc::showConfirm({}, "绑定手机聊得更畅快", this,
                                [] { Router::shared().open(pages::bindPhone); });
    });
    Device& device = Device::shared();
    connect(&device, &Device::networkChanged, this, [this](NetworkKind network) {
        if (network == NetworkKind::Mobile)
            playback_->mobileNetworkCame();
    });
    connect(&device, &Device::enteredBackground, this, &PlayController::appDidEnterBackground);
    connect(&device, &Device::enteredForeground, this, [this] {
        chat_->listen();
        playback_->play();
    });
}

void PlayController::viewWillAppear() {
    RVStatTool::trackPageBegin(kPageName);
}

void PlayController::viewWillDisappear() {
    RVStatTool::trackPageEnd(kPageName);
}

RVRoomInfo PlayController::knownRoomInfo() const {
    return roomInfo_ ? *roomInfo_ : RVRoomInfo::fromRoomConfig(roomConfig_);
}

bool PlayController::supportsOrientation(Orientation orientation) const {
    const RVPlayLiveModel* play = playback_->liveModel();
    if (changeRoomView_ && changeRoomView_->isShowing())
        return orientation == Device::shared().orientation();
    return orientation == Orientation::Portrait || !play || !play->chatMode;
}

void PlayController::layoutChildren() {
    layout_->arrange(playback_->isChatMode());
    if (readingView_)
        layout_->placeGuide(*readingView_);
}

void PlayController::loadRoomInfo() {
    if (roomConfig_.ID.isEmpty())
        return failedToEnter();
    const QString roomId = roomConfig_.ID;
    // First of the room's requests: the picture of the room's own stream waits for this reply.
    LiveTool::loadRoomInfoWithRoomId(
        roomId, {
                    .owner = &roomLoad_,
                    .success = [this](const Json& reply) { roomInfoArrived(reply["data"]); },
                    .error =
                        [this](const Json&) {
                            RVStatTool::trackEvent("load_roominfo_error", "请求直播间数据失败",
                                                   {{"title", roomConfig_.title}});
                        },
                });
    if (RVSession::shared().isLogin()) {
        UserTool::recordWatch(roomId, {});
        loadFanSignStatus();
    }
    RVUser::userRichUpdate();
    if (!playback_->liveModel()) {
        player()->setCurrentStyle(VideoPlayer::Style::Live);
        player()->liveControl()->setTitleString(roomConfig_.title);
    }
    gifts_->loadGifts(roomConfig_, roomLoad_);
    if (roomConfig_.preloadCdn())
        preloadVideoByConfig();
}

void PlayController::preloadVideoByConfig() {
    const RVRoomInfo info = knownRoomInfo();
    RVGlobalObject::shared().roomInfo = std::make_shared<RVRoomInfo>(info);
    playback_->playRoom(info);
}

void PlayController::roomInfoArrived(const Json& data) {
    if (data["id"].safeString().isEmpty())
        return failedToEnter();
    roomInfo_ = RVRoomInfo::fromJson(data);
    const RVRoomInfo& info = *roomInfo_;
    RVGlobalObject::shared().roomInfo = std::make_shared<RVRoomInfo>(info);
    RVStatTool::liveStartEvent("live_play", info.gameName,
                               {{"title", info.title}, {"anchor", info.nickname}});
    playback_->playRoom(info);
    anchorView()->setModel(info);
    keywordRain()->setModel(RVKeywordAnimModel::keywordAnmModelWithDict(data["fall"]));
    gifts_->setRoomInfo(info);
    chat_->join(info);
    anchorView()->loadVideoByHot(false, info.uid);
    layout_->rankView()->loadFansDataWithRoomId(roomConfig_.ID, info.fansTitle);
}

void PlayController::appDidEnterBackground() {
    const RVPlayLiveModel* play = playback_->liveModel();
    if (!play || play->chatMode)
        return;
    if (playback_->playsRecording())
        return player()->pause();
    chat_->stopListening();
    if (RVSettings::shared().isAppBackPlay() && player()->isPlaying()) {
        if (roomInfo_)
            roomInfo_->updateAppBackgroundAudioInfo();
        return;
    }
    playback_->stop();
}

void PlayController::watch5Finished() {
    const RVPlayLiveModel* play = playback_->liveModel();
    if (VARizoRouteTool::isTipLoginInPlayToday() || RVSession::shared().isLogin() || !play ||
        !play->isMultiDecode() || !playback_->isLive() || !player()->isVideoLoaded())
        return;
    VARizoRouteTool::markTipLoginInPlay();
    if (play->selectedQuality != RVPlayLiveModel::kDefaultQuality)
        playback_->selectNormalQuality();
    Router::shared().open(pages::loginGate, "已切换为【标清】画质\n登录可享受高清画质");
}

void PlayController::failedToEnter() {
    Prompter::shared().showAlert("进入直播间失败", {}, {"确定"},
                                 [room = QPointer<PlayController>(this)](int) {
                                     if (room)
                                         room->closedControllerWithSuspendShow(false);
                                 });
}

void PlayController::reloadPlayItem(const RVRoomConfig& config) {
    roomLoad_.reset();
    roomConfig_ = config;
    RVGlobalObject::shared().roomConfig = config;
    RVCdnTool::shared().setCrrentVid(config.videoId);
    chat_->leave();
    chat_->prepare();
    barrageView()->cleanup();
    layout_->giftEffects()->cleanData();
    setFanSigned(false);
    header()->setFollowState(RVPlayHeader::FollowState::Unknown);
    roomInfo_.reset();
    playback_->stop();
    loadRoomInfo();
}

void PlayController::updateFollowState(bool followed) {
    header()->setFollowState(followed ? RVPlayHeader::FollowState::Followed
                                      : RVPlayHeader::FollowState::NotFollowed);
    anchorView()->setupState(followed);
}

void PlayController::loadFanSignStatus() {
    // Not signed yet, until the reply says otherwise; a reply after a change of room goes nowhere.
    setFanSigned(false);
    RoomFanSign::loadStatus(roomConfig_.ID, &roomLoad_,
                            [this](bool signedToday) { setFanSigned(signedToday); });
}

void PlayController::setFanSigned(bool fanSigned) {
    isFanSign_ = fanSigned;
    header()->setIsSigned(fanSigned);
}

void PlayController::signBtnClick() {
    if (BarrageTool::shared().identity().isFollowed)
        fanSignIn();
    else
        anchorView()->subscribeBtnClicked();
}

void PlayController::fanSignIn() {
    RVStatTool::trackEvent("gamelive_signature");
    if (!RVSession::shared().isLogin())
        return Router::shared().open(pages::loginGate, "你还没有登录");
    if (BarrageTool::shared().identity().userFansLevel.toInt() < 1) {
        return RVFansSignController::show([this] {
            if (layout_->isLandscape())
                return;
            itemSelect(RoomLayout::ChatPage);
            gifts_->controlGiftClick(true);
        });
    }
    if (isFanSign_)
        return CommonFunc::showAlert("已经签到过了");
    RoomFanSign::sign(
        roomConfig_.ID, &roomLoad_,
        [this](qint64 coins) {
            setFanSigned(true);
            CommonFunc::showHudTips(RoomFanSign::signedInText(coins), HudType::Success);
        },
        [this] {
            setFanSigned(true);
            CommonFunc::showAlert("您已在该房间签到过了~");
        });
}

void PlayController::showLiveNotice() {
    RVFollowPop::show([this](bool reminded) {
        if (!reminded)
            return;
        // The card goes at once; what the viewer is told waits for the platform's answer.
        UserTool::bbNotifySwitchWithRoomid(
            BarrageTool::shared().identity().userRoomId, true,
            {
                .owner = &roomLoad_,
                .success =
                    [](const Json&) {
                        if (!DeviceTool::isAllowedNotification())
                            return DeviceTool::showSettingNotificationAlert();
                        CommonFunc::showHudTips("主播开播时将会给您发送通知", HudType::Success);
                    },
                .error = [](const Json& reply) { CommonFunc::showAlert(reply["message"].safeString()); },
            });
    });
}

void PlayController::createChangeView() {
    RVStatTool::trackEvent("gamelive_player_recommend");
    if (!changeRoomView_) {
        changeRoomView_ = add<RVChangeRoomView>();
        changeRoomView_->setFrame({width(), 0, RVChangeRoomView::kWidth, height()});
        connect(changeRoomView_, &RVChangeRoomView::changeRoom, this, &PlayController::reloadPlayItem);
        connect(changeRoomView_, &RVChangeRoomView::needLogin, this,
                [] { Router::shared().open(pages::loginGate, "登录查看观看历史"); });
    }
    const RVRoomInfo info = knownRoomInfo();
    changeRoomView_->show(info.gameId, info.ID);
}

void PlayController::itemSelect(int index) {
    if (index == RoomLayout::ChatPage && !barItemCanSelect_)
        return showVideoToLiveAlert();
    if (index == RoomLayout::AnchorPage)
        RVStatTool::trackEvent("gamelive_anchorinfo");
    else if (index == RoomLayout::RankPage)
        RVStatTool::trackEvent("gamelive_rank");
    layout_->pager()->setCurrentIndex(index);
}

void PlayController::videoItemClick(const RVVideoInfo& video) {
    if (playback_->isChatMode())
        return CommonFunc::showAlert("聊天模式不能观看视频，请先切换到视频模式");
    if (playback_->playsRecording())
        return playback_->playRecording(video);
    CommonFunc::showConfirm({}, "观看视频将退出直播间，您确定吗？", this, [this, video] {
        barItemCanSelect_ = false;
        playback_->playRecording(video);
    });
}

void PlayController::showVideoToLiveAlert() {
    if (!playback_->playsRecording()) {
        barItemCanSelect_ = true;
        return;
    }
    layout_->pager()->setCurrentIndex(RoomLayout::AnchorPage);
    CommonFunc::showConfirm("返回观看直播？", {}, this, [this] {
        barItemCanSelect_ = true;
        playback_->backToLive();
        layout_->pager()->setCurrentIndex(RoomLayout::ChatPage);
    });
}

void PlayController::showGuideReading() {
    readingView_ = add<GuideReadingView>();
    setNeedsLayout();
}

void PlayController::refreshMorePanel() {
    RVStatTool::trackEvent("gamelive_keyboard_more");
    RVMoreView* panel = layout_->keyboard()->moreView();
    const RVLotteryInfo& lottery = RVSession::shared().user().lotteryInfo;
    if (RVSession::shared().isLogin()) {
        panel->setChanceWithType(RVMoreView::SlotMachine, lottery.chance);
        panel->setTimeHideWithType(RVMoreView::SlotMachine, lottery.lefttime < 1);
        panel->setTimeRemainWithType(RVMoreView::SlotMachine, lottery.lefttime);
    } else {
        panel->setTimeHideWithType(RVMoreView::SlotMachine, true);
    }
    const bool managesMutes = RVBlockUserViewController::viewerManages();
    // The partner game's entry belongs to its own rooms.
    panel->setIconHidden(!playback_->liveModel() || playback_->liveModel()->gameId() != kPartnerGameId,
                         RVMoreView::PartnerGift);
    panel->setIconHidden(!managesMutes, RVMoreView::MuteList);
}

void PlayController::moreItemChosen(int item) {
    switch (item) {
    case RVMoreView::SlotMachine:
        RVStatTool::trackEvent("gamelive_keyboard_tiger");
        return Router::shared().open(pages::slotMachine);
    case RVMoreView::TaskCentre:
        if (!RVSession::shared().isLogin())
            return Router::shared().open(pages::loginGate, "你还未登陆");
        return Router::shared().open(pages::taskCentre);
    case RVMoreView::ChatMode:
        RVStatTool::trackEvent("live_chat_mode");
        return changeVideoOrChatMode();
    case RVMoreView::Settings:
        return Router::shared().open(pages::settings);
    case RVMoreView::Recharge:
        RVStatTool::trackEvent("gamelive_recharge");
        return gifts_->goRecharge();
    case RVMoreView::MuteList:
        return showBlockUserList();
    default:
        // The partner game's entries come with that game.
        return Router::shared().open(pages::partnerGame);
    }
}

void PlayController::changeVideoOrChatMode() {
    const bool chatMode = !playback_->isChatMode();
    playback_->setChatMode(chatMode);
    layout_->keyboard()->moreView()->setChatMode(!chatMode);
    layoutNow();
}

void PlayController::showBlockUserList() {
    RVBlockUserViewController::showForViewer(roomConfig_.ID,
                                             {width(), height() - player()->geometry().bottom() - 1});
}

void PlayController::needNaviToLiveInfo() {
    const RVRoomInfo info = knownRoomInfo();
    RVPlayerInfo playerInfo;
    if (const MediaPlayer* stream = player()->player()) {
        const MediaStatistics statistics = stream->statistics();
        playerInfo.size = stream->naturalSize();
        playerInfo.framesShown = statistics.framesShown;
        playerInfo.framesDropped = statistics.framesDropped;
        if (statistics.audioSampleRate > 0)
            playerInfo.audioCodec = QString("%1 Hz").arg(statistics.audioSampleRate);
    }
    RVPlayLineInfo lineInfo;
    if (const RVPlayLiveModel* play = playback_->liveModel()) {
        playerInfo.hardwareDecoding = play->hardDecode;
        const QStringList& lines = play->cdnsConfig().lineNames;
        lineInfo = {.lineName = lines.value(play->selectedRoute),
                    .qualityName = play->getQualityName(),
                    .cdn = play->cdn(),
                    .address = play->getPlayUrl()};
        playerInfo.remoteAddress = QUrl(lineInfo.address).host();
    }
    const RVPlayInfoCenter center({.roomId = info.ID, .title = info.title, .nickname = info.nickname},
                                  playerInfo, lineInfo);
    VARizoInfoController::present(center.content());
}

void PlayController::mineSettingDidChange() {
    const RVPlayerSettings& settings = RVSettings::shared().playerSettings();
    const RVPlayLiveModel* play = playback_->liveModel();
    if (playback_->isLive() && play->hardDecode != settings.hardDecode) {
        if (player()->isVideoLoaded())
            playback_->stop();
        playback_->play();
    }
    player()->setConfig({.barrageConfig = settings.barrageConfig, .hardDecode = settings.hardDecode});
}

void PlayController::closedControllerWithSuspendShow(bool suspendShow) {
    if (left_)
        return;
    destoryPlayerController();
    const bool handsOver = suspendShow && playback_->isLive() && player()->isPlaying() &&
                           player()->currentStyle() == VideoPlayer::Style::Live &&
                           !RVSettings::shared().suspendClosed();
    if (handsOver) {
        const RVPlayLiveModel& play = *playback_->liveModel();
        auto data = std::make_unique<RVSuspend>();
        data->roomInfo = knownRoomInfo();
        data->line = play.selectedRoute;
        data->quality = play.selectedQuality;
        const QRect frame(player()->mapTo(&Screen::current(), QPoint()), player()->size());
        data->playerView = player()->destoryBySuspend();
        RVSuspendWindow& mini = RVSuspendWindow::shared();
        mini.setData(std::move(data), frame);
        mini.show();
        roomInfo_.reset();
    } else {
        playback_->stop();
        player()->destroy();
        Device::shared().setNowPlaying(std::nullopt);
    }
    leave();
}

void PlayController::signInToChatAgain() {
    // The chat server takes the viewer's name at sign-in only.
    if (!roomInfo_)
        return;
    chat_->leave();
    chat_->prepare();
    chat_->join(*roomInfo_);
}

void PlayController::destoryPlayerController() {
    left_ = true;
    roomLoad_.reset();
    watch5Timer_.stop();
    RVGlobalObject& global = RVGlobalObject::shared();
    global.roomInfo.reset();
    global.roomConfig.reset();
    chat_->leave();
    LagReportTool::shared().closeSocket();
}

}  // namespace rovane
