#include "MobileRoom/View/MPPlayController.h"

#include "Account/Model/AccountRoutes.h"
#include "Account/Model/UserTool.h"
#include "Activity/Model/ActivityRoutes.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "App/State/RVSettings.h"
#include "Chat/Model/RVKeywordAnimModel.h"
#include "Chat/View/ChatListView.h"
#include "Chat/View/MPBarrageRender.h"
#include "Chat/View/RVBlockUserViewController.h"
#include "Chat/View/RVKeywordAnimView.h"
#include "Chat/View/RVNotiBrgCtnerView.h"
#include "Chat/View/VideoInputView.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/DeviceTool.h"
#include "Common/Model/Notifications.h"
#include "Common/Model/Prompter.h"
#include "Common/Model/RVStatTool.h"
#include "Common/Model/Router.h"
#include "Gift/View/FireworkExplosion.h"
#include "Gift/View/FireworkViews.h"
#include "Gift/View/MPGiftEffectView.h"
#include "Gift/View/MPGiftView.h"
#include "Gift/View/MPLikeView.h"
#include "Gift/View/RVGiftBrgCtnView.h"
#include "MobileRoom/Model/MPRoomPaging.h"
#include "MobileRoom/View/MPBottomBar.h"
#include "MobileRoom/View/MPContentView.h"
#include "MobileRoom/View/PortraitChat.h"
#include "MobileRoom/View/PortraitPlayback.h"
#include "Network/Barrage/BarrageTool.h"
#include "Network/Barrage/RVSwitchRoomTool.h"
#include "Player/Model/RVCdnTool.h"
#include "Player/View/MPPlayer.h"
#include "Room/Model/LiveTool.h"
#include "Room/Model/RoomFanSign.h"
#include "Room/Model/RoomRoutes.h"
#include "Room/View/Portrait/MPAnchorHeader.h"
#include "Room/View/Portrait/MPAnchorInfoController.h"
#include "Room/View/Portrait/MPMoreView.h"
#include "Room/View/Portrait/MPRankController.h"
#include "Room/View/Portrait/MPVistorView.h"
#include "Room/View/RVSuspendWindow.h"
#include "Room/View/RoomGifts.h"
#include "Ui/Button.h"
#include "Ui/Popup.h"
#include "Ui/Screen.h"
#include "Ui/TextField.h"

namespace rovane {
namespace {

constexpr auto kPageName = "美拍直播间";
/// The mute list opens this far from the top.
constexpr int kBlockListTop = 260;

bool chatSignedIn() {
    return RVSession::shared().isLogin() && BarrageTool::shared().connectState() == BarrageState::SignedIn;
}

}  // namespace

MPPlayController::MPPlayController(std::vector<RVRoomConfig> configs, int index)
    : Page(Qt::black), configs_(std::move(configs)), index_(index) {
    setSwipeBackWidth(0);
    setStatusBarStyle(StatusBarStyle::Light);
    std::unique_ptr<RVSuspend> carried = RVSuspendWindow::shared().adoptFor(roomConfig().ID);
    if (carried)
        roomInfo_ = carried->roomInfo;
    layout_ = std::make_unique<PortraitLayout>(*this, carried ? std::move(carried->playerView) : nullptr);
    contentView()->setForbidVerticalPan(configs_.size() < 2);
    likeView()->startTimer();
    gifts_ = std::make_unique<RoomGifts>(*giftView(), RoomGifts::Room::Portrait);
    // The chat server takes the viewer's name at sign-in only.
    giftView()->changeNameSeccessReConnect = [this](const QString&) { reloadForNewViewer(); };
    playback_ = std::make_unique<PortraitPlayback>(*player());
    chat_ = std::make_unique<PortraitChat>(*barrageView(), *likeView(), *playback_);
    connectContent();
    resetConfig();
    chat_->prepare();
}

MPPlayController::~MPPlayController() {
    if (!left_)
        destroy();
}

void MPPlayController::connectContent() {
    connect(contentView(), &MPContentView::scrollToNext, this, &MPPlayController::scrollToNext);
    connect(contentView(), &MPContentView::controlTapScreen, this, [this] { likeView()->showTheLove(); });
    connect(contentView(), &MPContentView::controlGiftClick, this,
            [this] { gifts_->controlGiftClick(true); });
    connect(contentView(), &MPContentView::controlSendClick, this, [this](const QString& text) {
        contentView()->inputBar()->textField()->setText({});
        chat_->sendBarrageMessage(text);
    });
    connect(layout_->closeButton(), &Button::clicked, this,
            [this] { closedControllerWithSuspendShow(true); });
    connect(contentView(), &MPContentView::bottomBarMoreClick, this, &MPPlayController::bottomBarMoreClick);
    connectPanels();
    connectFireworks();
    connect(chat_.get(), &PortraitChat::giftGiven, this, [this](const QJsonObject& command) {
        layout_->giftEffects()->addGiftEffect(command, false);
        gifts_->giftEchoed(command);
    });
    connect(playback_.get(), &PortraitPlayback::leaveWanted, this,
            [this] { closedControllerWithSuspendShow(false); });
    connect(layout_->openVideoButton(), &Button::clicked, this, &MPPlayController::openVideoButtonClick);
    connect(player(), &MPPlayer::playerEvent, this, [this](int event) {
        if (event != MPPlayer::Prepared)
            return;
        layout_->openVideoButton()->setVisible(player()->playerView()->isAudioMode());
        // With background play the lock screen tells what plays from the start, not only once in the
        // background.
        const RVGlobalObject& global = RVGlobalObject::shared();
        if (RVSettings::shared().isAppBackPlay() && global.roomInfo)
            global.roomInfo->updateAppBackgroundAudioInfo();
    });
    connect(player(), &MPPlayer::videoSizeDidRecieved, this,
            [this](bool landscape) { contentView()->bottomBar()->updatePortraitVideo(!landscape); });
    connect(contentView(), &MPContentView::controlShareClick, this, [] {
        RVStatTool::trackEvent("mp_share");
        Router::shared().open(pages::share);
    });
    connect(contentView(), &MPContentView::controlLandscapeClick, this,
            &MPPlayController::controlLandscapeClick);
    connect(&Device::shared(), &Device::orientationChanged, this, [this](Orientation orientation) {
        layout_->turn(orientation == Orientation::Portrait, roomInfo_.has_value());
    });
    connect(chat_.get(), &PortraitChat::commentCame, this, [this](const QJsonObject& command) {
        renderer()->addDescriptor({.contentType = MPBarrageDescriptor::Content::RichText,
                                   .attributedText = MPBarrageRender::getAttributedWithDict(command)});
    });
}

RVRoomInfo MPPlayController::knownRoomInfo() const {
    return roomInfo_ ? *roomInfo_ : RVRoomInfo::fromRoomConfig(roomConfig());
}

bool MPPlayController::supportsOrientation(Orientation orientation) const {
    return orientation == Orientation::Portrait || player()->isLandscapeVideo() ||
           Device::shared().orientation() == Orientation::Landscape;
}

void MPPlayController::controlLandscapeClick() {
    RVStatTool::trackEvent("mp_landscape");
    DeviceTool::toFullScreen(Device::shared().orientation() == Orientation::Portrait);
}

void MPPlayController::viewDidLoad() {
    RVStatTool::liveViewDidLoadSet();
    layout_->showRoomControls(false);
    loadRoomInfo();
    resetPreloadView();
    observe();
}

void MPPlayController::observe() {
    Notifications& notifications = Notifications::shared();
    connect(&notifications, &Notifications::userSignIn, this, &MPPlayController::reloadForNewViewer);
    connect(&notifications, &Notifications::userSignOut, this, &MPPlayController::reloadForNewViewer);
    Device& device = Device::shared();
    connect(&device, &Device::networkChanged, this, [this](NetworkKind network) {
        if (network == NetworkKind::Mobile)
            playback_->mobileNetworkCame();
    });
    connect(&device, &Device::enteredBackground, this, &MPPlayController::appDidEnterBackground);
    connect(&device, &Device::enteredForeground, this, [this] {
        chat_->listen();
        reloadPlay();
    });
}

void MPPlayController::viewWillAppear() {
    RVStatTool::trackPageBegin(kPageName);
}

void MPPlayController::viewWillDisappear() {
    RVStatTool::trackPageEnd(kPageName);
}

void MPPlayController::layoutChildren() {
    layout_->arrange(followed_);
}

void MPPlayController::openVideoButtonClick() {
    layout_->openVideoButton()->hide();
    player()->playerView()->setAudioMode(false);
    playback_->play();
}

int MPPlayController::previousIndex() const {
    return MPRoomPaging::previousIndex(index_, countOf(configs_));
}

int MPPlayController::nextIndex() const {
    return MPRoomPaging::nextIndex(index_, countOf(configs_));
}

void MPPlayController::resetConfig() {
    playback_->resetTries();
    RVGlobalObject::shared().roomConfig = roomConfig();
    RVCdnTool& cdns = RVCdnTool::shared();
    cdns.setCrrentVid(roomConfig().videoId);
    cdns.updateIPes();
    if (const RVSuspend* floating = RVSuspendWindow::shared().data();
        floating && floating->roomInfo.ID != roomConfig().ID)
        RVSuspendWindow::shared().destroyPlayerAndWindow();
}

void MPPlayController::scrollToNext(bool next) {
    gifts_->forgetKeptGift();
    cleanData();
    index_ = next ? nextIndex() : previousIndex();
    resetConfig();
    resetPreloadView();
    delayedLoad_.startOnce(kLoadDelay, [this] { loadRoomInfo(); });
}

void MPPlayController::reloadPlay() {
    cleanData();
    resetConfig();
    resetPreloadView();
    delayedLoad_.startOnce(kLoadDelay, [this] { loadRoomInfo(); });
}

void MPPlayController::reloadForNewViewer() {
    gifts_->forgetKeptGift();
    BarrageTool::shared().closeSocket();
    cleanData();
    resetPreloadView();
    loadRoomInfo();
}

void MPPlayController::cleanData() {
    roomLoad_.reset();
    delayedLoad_.stop();
    tigerTimer_.stop();
    layout_->showRoomControls(false);
    playback_->clear();
    barrageView()->cleanup();
    keywordAnimateView()->destroy();
    keywordAnimateView()->setModel(std::nullopt);
    likeView()->cleanData();
    giftView()->cleanData();
    layout_->giftEffects()->cleanData();
    anchorHeader()->cleanData();
    layout_->fireworkTip()->cleanData();
    fireworkContainer()->cleanData();
    noticeStrip()->cleanData();
    layout_->vistorView()->cleanData();
    roomInfo_.reset();
    fansSigned_ = false;
    chat_->prepare();
}

void MPPlayController::resetPreloadView() {
    player()->setImageUrl(roomConfig().spic);
    contentView()->preView()->setRoomImage(configs_[size_t(previousIndex())].spic);
    contentView()->nextView()->setRoomImage(configs_[size_t(nextIndex())].spic);
}

void MPPlayController::connectPanels() {
    connect(anchorHeader(), &MPAnchorHeader::anchorHeaderAvatarClick, this,
            &MPPlayController::showAnchorInfo);
    connect(anchorHeader(), &MPAnchorHeader::anchorHeaderFocusClick, this, [this](bool follow) {
        if (!RVSession::shared().isLogin())
            return Router::shared().open(pages::loginGate, "还未登录");
        followClick(follow);
    });
    connect(layout_->rankButton(), &Button::clicked, this, &MPPlayController::showRankView);
    connect(chat_.get(), &PortraitChat::followStateKnown, this, &MPPlayController::updateFollowState);
    connect(chat_.get(), &PortraitChat::vistorCame, layout_->vistorView(), &MPVistorView::didRecivedVistor);
    connect(chat_.get(), &PortraitChat::chatSignedIn, this, &MPPlayController::startTigerTimer);
}

void MPPlayController::connectFireworks() {
    connect(chat_.get(), &PortraitChat::fireworkLit, this, [this](const QJsonObject& command) {
        layout_->fireworkTip()->addFirework(RVFireWorkModel::fromJson(Json(command)));
    });
    connect(chat_.get(), &PortraitChat::fireworkExploded, this, [this](const QString& uid) {
        const std::optional<RVFireWorkModel> firework = layout_->fireworkTip()->getFireworkModelByUid(uid);
        if (!firework)
            return;
        fireworkContainer()->addFirework(*firework);
        layout_->fireworkTip()->removeFireworkByUid(firework->uid);
    });
    connect(chat_.get(), &PortraitChat::fireworkRewarded, this, [this](const RVFireWorkResult& reward) {
        if (!dlogView_)
            dlogView_ = RVFireworkRewardView::show(reward.user, RVFireTool::getFireworkName(reward.bp),
                                                   reward.amount(), reward.currency());
    });
    connect(chat_.get(), &PortraitChat::lineSaid, this, [this](bool own, const QString& content) {
        // The keywords rain in the upright room only.
        if (Device::shared().orientation() == Orientation::Portrait)
            keywordAnimateView()->showAnm(own, content);
    });
    connect(chat_.get(), &PortraitChat::noticeCame, noticeStrip(), &RVNotiBrgCtnerView::addBarrage);
    connect(chat_.get(), &PortraitChat::giftNoticeCame, giftNoticeStrip(), &RVGiftBrgCtnView::addBarrage);
    connect(chat_.get(), &PortraitChat::spendingHeldBack, gifts_.get(), &RoomGifts::giftHeldBack);
    connect(chat_.get(), &PortraitChat::spendingChecked, this,
            [this](const QJsonObject& result) { gifts_->spendingVerified(result, roomConfig().ID); });
}

void MPPlayController::updateFollowState(bool followed) {
    followed_ = followed;
    anchorHeader()->focusBtn()->setHidden(followed);
    setNeedsLayout();
    if (anchorInfoController_)
        anchorInfoController_->setFollowed(followed);
}

void MPPlayController::followClick(bool follow) {
    updateFollowState(follow);
    BarrageTool& chat = BarrageTool::shared();
    if (chat.identity().isFollowed == follow || !roomInfo_ || roomInfo_->uid.isEmpty())
        return;
    // Whatever goes wrong, the header shows the state that the chat last knew.
    const auto restore = [this] { updateFollowState(BarrageTool::shared().identity().isFollowed); };
    const auto request = follow ? UserTool::followUser : UserTool::unfollowUser;
    request(roomInfo_->uid, {
                                .owner = &roomLoad_,
                                .success =
                                    [this, follow](const Json&) {
                                        BarrageTool::shared().setIsFollowed(follow);
                                        updateFollowState(follow);
                                    },
                                .error =
                                    [restore](const Json& reply) {
                                        CommonFunc::showAlert(reply["message"].safeString());
                                        restore();
                                    },
                                .failure = restore,
                            });
}

void MPPlayController::showAnchorInfo() {
    if (!roomInfo_)
        return;
    // Only a fan of the anchor can have signed in as one.
    const bool fan = BarrageTool::shared().identity().userFansLevel.toInt() >= 1;
    if (!fan)
        fansSigned_ = false;
    MPAnchorInfoController* card = MPAnchorInfoController::show(followed_, fansSigned_ && fan, *roomInfo_);
    anchorInfoController_ = card;
    connect(card, &MPAnchorInfoController::anchorInfoFoucsClick, this,
            [this, card = QPointer(card)](bool follow) {
                if (!RVSession::shared().isLogin()) {
                    if (card)
                        card->backgroundTap();
                    return Router::shared().open(pages::loginGate, "还未登录");
                }
                followClick(follow);
            });
    connect(card, &MPAnchorInfoController::anchorInfoShowLogin, this, [card = QPointer(card)] {
        if (card)
            card->backgroundTap();
        Router::shared().open(pages::loginGate, "还未登录");
    });
    connect(card, &MPAnchorInfoController::showGiftView, this, [this] { gifts_->controlGiftClick(true); });
    connect(card, &MPAnchorInfoController::anchorInfoFansSign, this, &MPPlayController::anchorInfoFansSign);
}

void MPPlayController::anchorInfoFansSign() {
    if (fansSigned_)
        return CommonFunc::showAlert("已经签到过了");
    if (!roomInfo_)
        return;
    RoomFanSign::sign(
        roomInfo_->ID, &roomLoad_,
        [this](qint64 coins) {
            fansSigned_ = true;
            Prompter::shared().showHud(RoomFanSign::signedInText(coins), HudType::Success);
        },
        [this] { fansSigned_ = true; });
}

void MPPlayController::showRankView() {
    if (!roomInfo_)
        return;
    Device::shared().rotateTo(Orientation::Portrait);
    push(std::make_unique<MPRankController>(roomInfo_->fansTitle, roomInfo_->ID));
}

void MPPlayController::bottomBarMoreClick() {
    if (!moreView())
        connect(&layout_->openMoreView(), &MPMoreView::clickMPMoreType, this,
                &MPPlayController::clickMPMoreType);
    MPMoreView* menu = moreView();
    menu->updateAudioMode(player()->playerView()->isAudioMode());
    menu->showBlockIcon(RVBlockUserViewController::viewerManages());
    menu->raise();
    menu->show(true, true);
    // The entries exist once the opened menu is laid out.
    menu->layoutNow();
    if (chatSignedIn())
        showTigerState();
}

void MPPlayController::startTigerTimer() {
    if (!RVSession::shared().isLogin())
        return;
    const int left = RVSession::shared().user().lotteryInfo.lefttime;
    if (left > 0 && moreView())
        moreView()->updateTigerTime(left);
    if (chatSignedIn() && left > 0 && !tigerTimer_.isActive())
        tigerTimer_.startRepeating(1s, [this] { tigerUpdate(); });
}

void MPPlayController::tigerUpdate() {
    // Time away from the chat does not count.
    if (!chatSignedIn())
        return;
    bool earnsMore = true;
    RVSession::shared().updateUser([&earnsMore](RVUser& user) { earnsMore = user.lotteryInfo.countDown(); });
    if (!earnsMore)
        tigerTimer_.stop();
    if (moreView())
        showTigerState();
}

void MPPlayController::showTigerState() {
    const RVLotteryInfo& lottery = RVSession::shared().user().lotteryInfo;
    moreView()->updateTigerChance(lottery.chance);
    moreView()->updateTigerTime(lottery.lefttime);
}

void MPPlayController::clickMPMoreType(int entry) {
    RVSession& session = RVSession::shared();
    switch (entry) {
    case MPMoreCell::Mode:
        // Over mobile data the picture waits for the viewer's answer, with the menu still open.
        if (!playback_->switchAudioMode())
            return;
        break;
    case MPMoreCell::Block:
        showBlockUserList();
        break;
    case MPMoreCell::Tiger:
        if (session.isLogin())
            Router::shared().open(pages::slotMachine);
        else
            Router::shared().open(pages::loginGate, "你还没有登录");
        break;
    case MPMoreCell::Task:
        if (session.isLogin())
            Router::shared().open(pages::taskCentre);
        else
            Router::shared().open(pages::loginGate, "请先登录");
        break;
    }
    moreView()->show(false, true);
}

void MPPlayController::showBlockUserList() {
    RVBlockUserViewController::showForViewer(roomConfig().ID, {width(), height() - kBlockListTop});
}

bool MPPlayController::isRoomAvailable(const QString& roomId) {
    if (!roomId.isEmpty())
        return true;
    Prompter::shared().showAlert("进入直播间失败", {}, {"确定"}, [room = QPointer(this)](int) {
        if (room)
            room->closedControllerWithSuspendShow(false);
    });
    return false;
}

void MPPlayController::loadRoomInfo() {
    delayedLoad_.stop();
    const RVRoomConfig& room = roomConfig();
    if (!isRoomAvailable(room.ID))
        return;
    contentView()->bottomBar()->updatePortraitVideo(room.verscr);
    if (RVSession::shared().isLogin())
        loadSignedInState();
    gifts_->loadGifts(room, roomLoad_);
    if (room.preloadCdn())
        preloadVideoByConfig();
    const auto failed = [this] { player()->showMessage("加载失败\n请检查网络状态"); };
    LiveTool::loadRoomInfoWithRoomId(
        room.ID, {
                     .owner = &roomLoad_,
                     .success = [this](const Json& reply) { roomInfoArrived(reply["data"]); },
                     .error = [failed](const Json&) { failed(); },
                     .failure = failed,
                 });
}

void MPPlayController::loadSignedInState() {
    const QString roomId = roomConfig().ID;
    UserTool::recordWatch(roomId, {});
    UserTool::getUserInfo({});
    RVUser::userRichUpdate();
    RoomFanSign::loadStatus(roomId, &roomLoad_, [this](bool signedToday) { fansSigned_ = signedToday; });
    LiveTool::getLotteryInfo(roomId, {
                                         .owner = &roomLoad_,
                                         .success =
                                             [this](const Json& reply) {
                                                 if (!reply["data"].isObject())
                                                     return;
                                                 RVSession::shared().updateUser([&reply](RVUser& user) {
                                                     user.lotteryInfo =
                                                         RVLotteryInfo::fromJson(reply["data"]);
                                                 });
                                                 startTigerTimer();
                                             },
                                     });
}

void MPPlayController::preloadVideoByConfig() {
    const RVRoomInfo info = knownRoomInfo();
    RVGlobalObject::shared().roomInfo = std::make_shared<RVRoomInfo>(info);
    playback_->playRoom(info);
}

void MPPlayController::roomInfoArrived(const Json& data) {
    if (!isRoomAvailable(data["id"].safeString()))
        return;
    roomInfo_ = RVRoomInfo::fromJson(data);
    keywordAnimateView()->setModel(RVKeywordAnimModel::keywordAnmModelWithDict(data["fall"]));
    const RVRoomInfo& info = *roomInfo_;
    RVGlobalObject::shared().roomInfo = std::make_shared<RVRoomInfo>(info);
    playback_->playRoom(info);
    gifts_->setRoomInfo(info);
    anchorHeader()->setData(info);
    chat_->join(info, configs_[size_t(previousIndex())].ID);
    layout_->showRoomControls(true);
}

void MPPlayController::appDidEnterBackground() {
    chat_->stopListening();
    if (RVSettings::shared().isAppBackPlay() && player()->isPlaying()) {
        if (roomInfo_)
            roomInfo_->updateAppBackgroundAudioInfo();
        return;
    }
    cleanData();
}

void MPPlayController::closedControllerWithSuspendShow(bool suspendShow) {
    if (left_)
        return;
    const bool handsOver = suspendShow && player()->isPlaying() && !RVSettings::shared().suspendClosed();
    if (handsOver) {
        auto data = std::make_unique<RVSuspend>();
        data->game = false;
        data->roomInfo = knownRoomInfo();
        data->roomConfigs = configs_;
        data->roomIndex = index_;
        const QRect frame(player()->mapTo(&Screen::current(), QPoint()), player()->size());
        player()->playerView()->setAudioArea(std::nullopt);
        data->playerView = player()->destoryBySuspend();
        RVSuspendWindow& mini = RVSuspendWindow::shared();
        mini.setData(std::move(data), frame);
        mini.show();
    } else {
        player()->destory();
        Device::shared().setNowPlaying(std::nullopt);
    }
    cleanData();
    destroy();
    leave();
}

void MPPlayController::destroy() {
    left_ = true;
    roomLoad_.reset();
    delayedLoad_.stop();
    tigerTimer_.stop();
    likeView()->stopTimer();
    chat_->leave();
    RVSwitchRoomTool::switchRoomToolLeaveRoom();
    RVGlobalObject& global = RVGlobalObject::shared();
    global.roomInfo.reset();
    global.roomConfig.reset();
}

}  // namespace rovane
