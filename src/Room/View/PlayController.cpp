#include "Room/View/PlayController.h"

#include "Account/Model/UserTool.h"
#include "App/State/RVGlobalObject.h"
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
#include "Network/Barrage/BarrageTool.h"
#include "Network/LAG/LagReportTool.h"
#include "Player/Model/RVCdnTool.h"
#include "Player/Model/RVPlayInfoCenter.h"
#include "Player/Model/VARizoRouteTool.h"
#include "Player/Model/VideoPlayerTool.h"
#include "Player/View/VideoPlayer.h"
#include "Room/Model/LiveTool.h"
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

constexpr int kPlayerTop = Metrics::statusBarHeight;
constexpr auto kPageName = "游戏直播间";
/// The rows of given gifts, over the chat in portrait.
constexpr int kGiftEffectsHeight = 250;
constexpr int kGiftEffectsBottom = 270;
/// How long a guest watches before being offered better pictures for signing in.
constexpr Duration kGuestReminder = 300s;

/// The notice strip, from the top of the landscape video.
constexpr int kNoticeTop = 40;
constexpr int kNoticeHeight = 40;
constexpr auto kPartnerGameId = "13";
/// Fans who may manage the room's mute list.
constexpr qint64 kMuteListPermission = 10;

int portraitPlayerHeight(bool chatMode) {
    return Metrics::screenShortSide * (chatMode ? 70 : 180) / 320;
}

}  // namespace

PlayController::PlayController(const RVRoomConfig& config) : Page(Qt::white), roomConfig_(config) {
    RVGlobalObject::shared().roomConfig = config;
    RVCdnTool::shared().setCrrentVid(config.videoId);
    setSwipeBackWidth(0);
    setStatusBarStyle(StatusBarStyle::Light);
    std::unique_ptr<RVSuspend> carried;
    RVSuspendWindow& mini = RVSuspendWindow::shared();
    if (const RVSuspend* floating = mini.data(); floating && floating->roomInfo.ID == config.ID)
        carried = mini.destroy();
    else if (floating)
        mini.destroyPlayerAndWindow();
    statusBackground_ = add<View>(Qt::black);
    makePlayer(std::move(carried));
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
    RVPlayerSettings& settings = RVGlobalObject::shared().playerSettings;
    settings.barrageConfig.closed = false;
    const VideoPlayerConfig config{.barrageConfig = settings.barrageConfig,
                                   .hardDecode = settings.hardDecode};
    if (carried && carried->playerView) {
        player_ = add<VideoPlayer>(std::move(carried->playerView), config);
        roomInfo_ = carried->roomInfo;
    } else {
        player_ = add<VideoPlayer>(config);
    }
    notiBrgView_ = player_->gestureView()->add<RVNotiBrgCtnerView>();
    notiBrgView_->setTouchPolicy(View::TouchPolicy::Ignores);
    playback_ = std::make_unique<RoomPlayback>(*player_);
    if (carried && roomInfo_)
        playback_->carryOver(carried->line, carried->quality);
    connectPlayer();
}

void PlayController::connectPlayer() {
    connect(player_, &VideoPlayer::videoPlayerBackClick, this,
            [this] { closedControllerWithSuspendShow(true); });
    connect(player_, &VideoPlayer::videoPlayerSleepTimeOn, this, [this] {
        VideoPlayerTool::toFullScreen(false);
        closedControllerWithSuspendShow(false);
    });
    connect(player_, &VideoPlayer::videoPlayerFullClick, this, [this](bool fullScreen) {
        RVStatTool::trackEvent("gamelive_fullscreen");
        if (!fullScreen || playback_->liveModel())
            return VideoPlayerTool::toFullScreen(fullScreen);
        CommonFunc::showTip("正在加载");
    });
    connect(player_, &VideoPlayer::barrageConfigChanged, this, [](const RVBarrageConfig& config) {
        RVGlobalObject::shared().playerSettings.barrageConfig = config;
        RVGlobalObject::shared().saveData();
    });
    connect(player_, &VideoPlayer::videoPlayerRecommendClick, this, &PlayController::createChangeView);
    connect(player_, &VideoPlayer::videoPlayerChatBackLiveClick, this,
            &PlayController::changeVideoOrChatMode);
    connect(playback_.get(), &RoomPlayback::signInWanted, this,
            [](const QString& reason) { Router::shared().showLoginGate(reason); });
    connect(&Device::shared(), &Device::orientationChanged, this, [this] {
        if (readingView_)
            readingView_->dispose();
        const bool landscape = Device::shared().orientation() == Orientation::Landscape;
        player_->liveControl()->setFullScreen(landscape);
        chat_->turned(landscape);
        setNeedsLayout();
    });
}

void PlayController::addBottom() {
    playHeader_ = add<RVPlayHeader>(QStringList{"主播", "聊天", "排行榜"});
    scrollView_ = add<Pager>();
    liveAnchorView_ = scrollView_->addPage<VARizoAnchorView>();
    barrageView_ = scrollView_->addPage<RVBarrageView>();
    liveRankView_ = scrollView_->addPage<VARizoRankView>();
    playHeader_->tabs()->attachTo(scrollView_);
    scrollView_->setCurrentIndex(ChatPage);
    keyBoard_ = add<RVKeyboardView>();
    chat_ = std::make_unique<RoomChat>(*barrageView_, *player_, *playback_);
    keywordAnmView_ = add<RVKeywordAnimView>();
    giftEffects_ = add<MPGiftEffectView>();
    giftView_ = add<MPGiftView>(GiftColorOption::light(true));
    gifts_ = std::make_unique<RoomGifts>(*giftView_);
    giftView_->changeNameSeccessReConnect = [this](const QString&) { signInToChatAgain(); };
    connect(chat_.get(), &RoomChat::giftGiven, this, [this](const QJsonObject& command) {
        giftEffects_->addGiftEffect(command, true);
        gifts_->giftEchoed(command);
    });
    connect(chat_.get(), &RoomChat::lineSaid, this, [this](bool own, const QString& content) {
        if (isShowGift_ && !isLandscape() && scrollView_->currentIndex() == ChatPage)
            keywordAnmView_->showAnm(own, content);
    });
    connect(chat_.get(), &RoomChat::noticeArrived, notiBrgView_, &RVNotiBrgCtnerView::addBarrage);
    connect(chat_.get(), &RoomChat::spendingHeldBack, gifts_.get(), &RoomGifts::giftHeldBack);
    connect(chat_.get(), &RoomChat::spendingChecked, this,
            [this](const QJsonObject& result) { gifts_->spendingVerified(result, roomConfig_.ID); });
    connect(keyBoard_, &RVKeyboardView::keyboardViewType, this, [this](RVKeyboardView::Kind kind) {
        if (kind == RVKeyboardView::Kind::Gift)
            gifts_->controlGiftClick(true);
        else if (kind == RVKeyboardView::Kind::More)
            refreshMorePanel();
    });
    connect(keyBoard_, &RVKeyboardView::otherType, this, &PlayController::moreItemChosen);
    connect(chat_.get(), &RoomChat::liveInfoWanted, this, &PlayController::needNaviToLiveInfo);
    connect(player_, &VideoPlayer::videoPlayerGiftClick, this, [this] { gifts_->controlGiftClick(false); });
    connect(player_, &VideoPlayer::videoPlayerEffectClick, this, [this](bool hidden) {
        RVStatTool::trackEvent("gamelive_gift_effective");
        isShowGift_ = !hidden;
        giftEffects_->setVisible(isShowGift_);
    });

    connect(playHeader_->tabs(), &SegmentBar::tapped, this, &PlayController::itemSelect);
    connect(scrollView_, &Pager::scrolled, this, [this] { setNeedsLayout(); });
    connect(scrollView_, &Pager::currentChanged, this, [this](int index) {
        if (index == ChatPage && !barItemCanSelect_)
            showVideoToLiveAlert();
        keyBoard_->tapAction();
        setNeedsLayout();
    });
    connect(playHeader_, &RVPlayHeader::signBtnClick, this, &PlayController::signBtnClick);
    connect(liveAnchorView_, &VARizoAnchorView::updateFollowState, this, &PlayController::updateFollowState);
    connect(liveAnchorView_, &VARizoAnchorView::showLiveNotice, this, &PlayController::showLiveNotice);
    connect(liveAnchorView_, &VARizoAnchorView::videoItemClick, this, &PlayController::videoItemClick);
    connect(chat_.get(), &RoomChat::followStateKnown, this, &PlayController::updateFollowState);
    connect(keyBoard_, &RVKeyboardView::sendResource, this,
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
            [] { Router::shared().showLoginGate("您还未登录"); });
    connect(&notifications, &Notifications::needBind, this, [this] {
        CommonFunc::showConfirm({}, "绑定手机聊得更畅快", this,
                                [] { Router::shared().open(Destination::BindPhone); });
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

bool PlayController::supportsOrientation(Orientation orientation) const {
    const RVPlayLiveModel* play = playback_->liveModel();
    if (changeRoomView_ && changeRoomView_->isShowing())
        return orientation == Device::shared().orientation();
    return orientation == Orientation::Portrait || !play || !play->chatMode;
}

bool PlayController::isLandscape() const {
    return width() > height();
}

void PlayController::layoutChildren() {
    const bool upright = !isLandscape();
    place(statusBackground_).fillWidth().top(0).height(kPlayerTop);
    for (View* below : std::initializer_list<View*>{playHeader_, scrollView_, keyBoard_})
        below->setVisible(upright);
    place(giftView_).fill();
    keywordAnmView_->setVisible(upright && scrollView_->currentIndex() == ChatPage);
    place(keywordAnmView_).fill();
    notiBrgView_->setVisible(!upright);
    if (!upright) {
        place(player_).fill();
        // The overlays' view lies over the whole landscape player.
        notiBrgView_->setGeometry(0, kNoticeTop, width(), kNoticeHeight);
        place(giftEffects_).fillWidth().top(0).height(kGiftEffectsHeight);
        return;
    }
    place(player_).fillWidth().top(kPlayerTop).height(portraitPlayerHeight(playback_->isChatMode()));
    place(giftEffects_).fillWidth().bottom(kGiftEffectsBottom).height(kGiftEffectsHeight);
    place(playHeader_).fillWidth().below(player_).height(RVPlayHeader::kHeight);
    place(scrollView_).fillWidth().below(playHeader_).bottom(RVKeyboardView::kBarHeight);
    // The input bar travels with the chat page.
    if (readingView_)
        placeGuideReading();
    const int chatPageLeft = qRound((static_cast<double>(ChatPage) - scrollView_->position()) * width());
    place(keyBoard_)
        .left(chatPageLeft)
        .width(width())
        .top(height() - RVKeyboardView::kBarHeight)
        .height(RVKeyboardView::kHeight);
}

void PlayController::loadRoomInfo() {
    if (roomConfig_.ID.isEmpty())
        return failedToEnter();
    const QString roomId = roomConfig_.ID;
    if (RVGlobalObject::shared().isLogin()) {
        UserTool::recordWatch(roomId, {});
        loadFanSignStatus();
    }
    RVUser::userRichUpdate();
    if (!playback_->liveModel()) {
        player_->setCurrentStyle(VideoPlayer::Style::Live);
        player_->liveControl()->setTitleString(roomConfig_.title);
    }
    gifts_->loadGifts(roomConfig_, roomLoad_);
    if (roomConfig_.preloadCdn())
        preloadVideoByConfig();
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
}

void PlayController::preloadVideoByConfig() {
    const RVRoomInfo info = roomInfo_ ? *roomInfo_ : RVRoomInfo::fromRoomConfig(roomConfig_);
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
    liveAnchorView_->setModel(info);
    keywordAnmView_->setModel(RVKeywordAnimModel::keywordAnmModelWithDict(data["fall"]));
    gifts_->setRoomInfo(info);
    chat_->join(info);
    liveAnchorView_->loadVideoByHot(false, info.uid);
    liveRankView_->loadFansDataWithRoomId(roomConfig_.ID, info.fansTitle);
}

void PlayController::appDidEnterBackground() {
    const RVPlayLiveModel* play = playback_->liveModel();
    if (!play || play->chatMode)
        return;
    if (playback_->playsRecording())
        return player_->pause();
    chat_->stopListening();
    if (RVGlobalObject::shared().isAppBackPlay() && player_->isPlaying()) {
        if (roomInfo_)
            roomInfo_->updateAppBackgroundAudioInfo();
        return;
    }
    playback_->stop();
}

void PlayController::watch5Finished() {
    const RVPlayLiveModel* play = playback_->liveModel();
    if (VARizoRouteTool::isTipLoginInPlayToday() || RVGlobalObject::shared().isLogin() || !play ||
        !play->isMultiDecode() || !playback_->isLive() || !player_->isVideoLoaded())
        return;
    VARizoRouteTool::markTipLoginInPlay();
    if (play->selectedQuality != RVPlayLiveModel::kDefaultQuality)
        playback_->selectNormalQuality();
    Router::shared().showLoginGate("已切换为【标清】画质\n登录可享受高清画质");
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
    barrageView_->cleanup();
    giftEffects_->cleanData();
    isFanSign_ = false;
    playHeader_->setIsSigned(false);
    playHeader_->setFollowState(RVPlayHeader::FollowState::Unknown);
    roomInfo_.reset();
    playback_->stop();
    loadRoomInfo();
}

void PlayController::updateFollowState(bool followed) {
    playHeader_->setFollowState(followed ? RVPlayHeader::FollowState::Followed
                                         : RVPlayHeader::FollowState::NotFollowed);
    liveAnchorView_->setupState(followed);
}

void PlayController::loadFanSignStatus() {
    // Not signed yet, until the reply says otherwise; a reply after a change of room goes nowhere.
    isFanSign_ = false;
    playHeader_->setIsSigned(false);
    LiveTool::loadFanSignStatus(roomConfig_.ID, {
                                                    .owner = &roomLoad_,
                                                    .success =
                                                        [this](const Json&) {
                                                            isFanSign_ = false;
                                                            playHeader_->setIsSigned(false);
                                                        },
                                                    .error =
                                                        [this](const Json& reply) {
                                                            if (reply["code"].safeInt() != 1)
                                                                return;
                                                            isFanSign_ = true;
                                                            playHeader_->setIsSigned(true);
                                                        },
                                                });
}

void PlayController::signBtnClick() {
    if (BarrageTool::shared().identity().isFollowed)
        fanSignIn();
    else
        liveAnchorView_->subscribeBtnClicked();
}

void PlayController::fanSignIn() {
    RVStatTool::trackEvent("gamelive_signature");
    if (!RVGlobalObject::shared().isLogin())
        return Router::shared().showLoginGate("你还没有登录");
    if (BarrageTool::shared().identity().userFansLevel.toInt() < 1) {
        return RVFansSignController::show([this] {
            if (isLandscape())
                return;
            itemSelect(ChatPage);
            gifts_->controlGiftClick(true);
        });
    }
    if (isFanSign_)
        return CommonFunc::showAlert("已经签到过了");
    LiveTool::fanSign(
        roomConfig_.ID,
        {
            .owner = &roomLoad_,
            .success =
                [this](const Json& reply) {
                    isFanSign_ = true;
                    playHeader_->setIsSigned(true);
                    CommonFunc::showHudTips(
                        QString("签到成功\n%1洛凡币已发送").arg(reply["data"]["coin"].safeInteger()),
                        HudType::Success);
                },
            .error =
                [this](const Json& reply) {
                    if (reply["code"].safeInt() != 1)
                        return CommonFunc::showAlert(reply["message"].safeString());
                    isFanSign_ = true;
                    playHeader_->setIsSigned(true);
                    CommonFunc::showAlert("您已在该房间签到过了~");
                },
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
                [] { Router::shared().showLoginGate("登录查看观看历史"); });
    }
    const RVRoomInfo info = roomInfo_ ? *roomInfo_ : RVRoomInfo::fromRoomConfig(roomConfig_);
    changeRoomView_->show(info.gameId, info.ID);
}

void PlayController::itemSelect(int index) {
    if (index == ChatPage && !barItemCanSelect_)
        return showVideoToLiveAlert();
    if (index == AnchorPage)
        RVStatTool::trackEvent("gamelive_anchorinfo");
    else if (index == RankPage)
        RVStatTool::trackEvent("gamelive_rank");
    scrollView_->setCurrentIndex(index);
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
    scrollView_->setCurrentIndex(AnchorPage);
    CommonFunc::showConfirm("返回观看直播？", {}, this, [this] {
        barItemCanSelect_ = true;
        playback_->backToLive();
        scrollView_->setCurrentIndex(ChatPage);
    });
}

void PlayController::showGuideReading() {
    readingView_ = add<GuideReadingView>();
    setNeedsLayout();
}

void PlayController::placeGuideReading() {
    const QRect tabs = playHeader_->tabs()->geometry().translated(playHeader_->pos());
    // The rank tab is the last of the header's tabs.
    const double tabWidth = tabs.width() / 3.0;
    readingView_->setRankTab(
        QRectF(tabs.left() + int(RankPage) * tabWidth, tabs.top(), tabWidth, RVPlayHeader::kHeight - 1));
    place(readingView_).fill();
}

void PlayController::refreshMorePanel() {
    RVStatTool::trackEvent("gamelive_keyboard_more");
    RVMoreView* panel = keyBoard_->moreView();
    const RVLotteryInfo& lottery = RVGlobalObject::shared().user.lotteryInfo;
    if (RVGlobalObject::shared().isLogin()) {
        panel->setChanceWithType(RVMoreView::SlotMachine, lottery.chance);
        panel->setTimeHideWithType(RVMoreView::SlotMachine, lottery.lefttime < 1);
        panel->setTimeRemainWithType(RVMoreView::SlotMachine, lottery.lefttime);
    } else {
        panel->setTimeHideWithType(RVMoreView::SlotMachine, true);
    }
    const bool managesMutes = BarrageTool::shared().identity().userFansPermission >= kMuteListPermission;
    // The partner game's entry belongs to its own rooms.
    panel->setIconHidden(!playback_->liveModel() || playback_->liveModel()->gameId() != kPartnerGameId,
                         RVMoreView::PartnerGift);
    panel->setIconHidden(!managesMutes, RVMoreView::MuteList);
}

void PlayController::moreItemChosen(int item) {
    switch (item) {
    case RVMoreView::SlotMachine:
        RVStatTool::trackEvent("gamelive_keyboard_tiger");
        return Router::shared().open(Destination::SlotMachine);
    case RVMoreView::TaskCentre:
        if (!RVGlobalObject::shared().isLogin())
            return Router::shared().showLoginGate("你还未登陆");
        return Router::shared().open(Destination::TaskCentre);
    case RVMoreView::ChatMode:
        RVStatTool::trackEvent("live_chat_mode");
        return changeVideoOrChatMode();
    case RVMoreView::Settings:
        return Router::shared().open(Destination::Settings);
    case RVMoreView::Recharge:
        RVStatTool::trackEvent("gamelive_recharge");
        return gifts_->goRecharge();
    case RVMoreView::MuteList:
        return showBlockUserList();
    default:
        // The partner game's entries come with that game.
        return Router::shared().open(Destination::PartnerGame);
    }
}

void PlayController::changeVideoOrChatMode() {
    const bool chatMode = !playback_->isChatMode();
    playback_->setChatMode(chatMode);
    keyBoard_->moreView()->setChatMode(!chatMode);
    layoutNow();
}

void PlayController::showBlockUserList() {
    if (!RVGlobalObject::shared().isLogin())
        return Router::shared().showLoginGate("尚未登录，请先登录?");
    if (BarrageTool::shared().identity().userFansPermission < kMuteListPermission)
        return CommonFunc::showAlert("您没有权限管理禁言用户");
    RVBlockUserViewController::show(roomConfig_.ID, {width(), height() - player_->geometry().bottom() - 1});
}

void PlayController::needNaviToLiveInfo() {
    const RVRoomInfo info = roomInfo_ ? *roomInfo_ : RVRoomInfo::fromRoomConfig(roomConfig_);
    RVPlayerInfo playerInfo;
    if (const MediaPlayer* stream = player_->player()) {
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
    const RVPlayerSettings& settings = RVGlobalObject::shared().playerSettings;
    const RVPlayLiveModel* play = playback_->liveModel();
    if (playback_->isLive() && play->hardDecode != settings.hardDecode) {
        if (player_->isVideoLoaded())
            playback_->stop();
        playback_->play();
    }
    player_->setConfig({.barrageConfig = settings.barrageConfig, .hardDecode = settings.hardDecode});
}

void PlayController::closedControllerWithSuspendShow(bool suspendShow) {
    if (left_)
        return;
    destoryPlayerController();
    const bool handsOver = suspendShow && playback_->isLive() && player_->isPlaying() &&
                           player_->currentStyle() == VideoPlayer::Style::Live &&
                           !RVGlobalObject::shared().suspendClosed();
    if (handsOver) {
        const RVPlayLiveModel& play = *playback_->liveModel();
        auto data = std::make_unique<RVSuspend>();
        data->roomInfo = roomInfo_ ? *roomInfo_ : RVRoomInfo::fromRoomConfig(roomConfig_);
        data->line = play.selectedRoute;
        data->quality = play.selectedQuality;
        const QRect frame(player_->mapTo(&Screen::current(), QPoint()), player_->size());
        data->playerView = player_->destoryBySuspend();
        RVSuspendWindow& mini = RVSuspendWindow::shared();
        mini.setData(std::move(data), frame);
        mini.show();
        roomInfo_.reset();
    } else {
        playback_->stop();
        player_->destroy();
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
