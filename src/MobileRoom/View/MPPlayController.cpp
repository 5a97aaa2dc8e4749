#include "MobileRoom/View/MPPlayController.h"

#include "Account/Model/AccountRoutes.h"
#include "Activity/Model/ActivityRoutes.h"
#include "Activity/View/RVGoldEggView.h"
#include "App/State/RVSession.h"
#include "Chat/Model/RVKeywordAnimModel.h"
#include "Chat/View/ChatListView.h"
#include "Chat/View/MPBarrageRender.h"
#include "Chat/View/RVKeywordAnimView.h"
#include "Chat/View/RVNotiBrgCtnerView.h"
#include "Chat/View/VideoInputView.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/DeviceTool.h"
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
#include "MobileRoom/View/PortraitFireworks.h"
#include "MobileRoom/View/PortraitMoreMenu.h"
#include "MobileRoom/View/PortraitPlayback.h"
#include "Player/Model/RVCdnTool.h"
#include "Player/View/MPPlayer.h"
#include "Room/Model/RoomChatRules.h"
#include "Room/Model/RoomRoutes.h"
#include "Room/View/Portrait/MPAnchorHeader.h"
#include "Room/View/Portrait/MPAnchorInfoController.h"
#include "Room/View/Portrait/MPRankController.h"
#include "Room/View/Portrait/MPVistorView.h"
#include "Room/View/RVFansSignController.h"
#include "Room/View/RVSuspendWindow.h"
#include "Room/View/RoomGifts.h"
#include "Room/View/RoomPageLife.h"
#include "Room/View/RoomRewardDrops.h"
#include "Room/View/RoomSharing.h"
#include "Room/View/RoomVideoAds.h"
#include "Ui/Button.h"
#include "Ui/Popup.h"
#include "Ui/TextField.h"

namespace rovane {
namespace {

/// What a guest who taps what needs an account is told.
constexpr auto kGuestReason = "还未登录";

}  // namespace

MPPlayController::MPPlayController(std::vector<RVRoomConfig> configs, int index)
    : Page(Colors::videoGround), configs_(std::move(configs)), index_(index) {
    setSwipeBackWidth(0);
    setStatusBarStyle(StatusBarStyle::Light);
    std::unique_ptr<RVSuspend> carried = RVSuspendWindow::shared().adoptFor(roomConfig().ID);
    layout_ = std::make_unique<PortraitLayout>(*this, carried ? std::move(carried->playerView) : nullptr);
    contentView()->setForbidVerticalPan(configs_.size() < 2);
    likeView()->startTimer();
    gifts_ = std::make_unique<RoomGifts>(*giftView(), RoomGifts::Room::Portrait);
    // The chat server takes the viewer's name at sign-in only.
    connect(giftView(), &MPGiftView::changeNameSeccessReConnect, this, &MPPlayController::reloadForNewViewer);
    // No stream starts while a video ad plays in its place.
    playback_ =
        std::make_unique<PortraitPlayback>(*player(), [this] { return !life_ || !videoAds().isShowing(); });
    session_ =
        std::make_unique<RoomSession>(*player(), RVSuspendWindow::shared(),
                                      RoomSession::Rules{.keepsChatOpen = true, .refreshesViewer = true});
    chat_ = std::make_unique<PortraitChat>(*barrageView(), *likeView(), *playback_, *session_);
    moreMenu_ = std::make_unique<PortraitMoreMenu>(*layout_, *playback_, *session_);
    session_->listenWith(*chat_);
    gifts_->hear(*chat_, *session_);
    life_ = std::make_unique<RoomPageLife>(*this, RoomPageLife::portraitRoom, *session_, *chat_, *playback_);
    connect(life_.get(), &RoomPageLife::viewerChanged, this, &MPPlayController::reloadForNewViewer);
    connect(life_.get(), &RoomPageLife::wentToBackground, this, &MPPlayController::appDidEnterBackground);
    connect(life_.get(), &RoomPageLife::cameBack, this, &MPPlayController::reloadPlay);
    connectVideoAds();
    connectSession();
    connectContent();
    enterRoom(carried ? std::optional(carried->roomInfo) : std::nullopt);
}

MPPlayController::~MPPlayController() = default;

void MPPlayController::connectSession() {
    connect(session_.get(), &RoomSession::infoArrived, this, &MPPlayController::roomInfoArrived);
    connect(session_.get(), &RoomSession::infoFailed, playback_.get(), &PortraitPlayback::roomInfoFailed);
    connect(session_.get(), &RoomSession::leaveWanted, this,
            [this] { closedControllerWithSuspendShow(false); });
    connect(session_.get(), &RoomSession::followStateKnown, this, &MPPlayController::updateFollowState);
}

void MPPlayController::connectContent() {
    connect(contentView(), &MPContentView::scrollToNext, this, &MPPlayController::scrollToNext);
    connect(contentView(), &MPContentView::controlTapScreen, this, [this] { likeView()->showTheLove(); });
    connect(contentView(), &MPContentView::controlGiftClick, this,
            [this] { gifts_->controlGiftClick(true); });
    connect(contentView(), &MPContentView::controlSendClick, this, [this](const QString& text) {
        // A guest's line waits in the field for the sign-in.
        if (!RoomChatRules::isSignedInOrAsked(kGuestReason))
            return;
        contentView()->inputBar()->textField()->setText({});
        chat_->sendBarrageMessage(text);
    });
    connect(layout_->closeButton(), &Button::clicked, this,
            [this] { closedControllerWithSuspendShow(true); });
    connect(contentView(), &MPContentView::bottomBarMoreClick, moreMenu_.get(), &PortraitMoreMenu::open);
    connectPanels();
    connectFireworks();
    connect(chat_.get(), &PortraitChat::giftGiven, this,
            [this](const GiftGiven& gift) { layout_->giftEffects()->addGiftEffect(gift, false); });
    connect(playback_.get(), &PortraitPlayback::leaveWanted, this,
            [this] { closedControllerWithSuspendShow(false); });
    connect(layout_->openVideoButton(), &Button::clicked, this, &MPPlayController::openVideoButtonClick);
    connect(player(), &MPPlayer::playerEvent, this, [this](int event) {
        if (event != MPPlayer::Prepared)
            return;
        layout_->openVideoButton()->setVisible(player()->playerView()->isAudioMode());
    });
    connect(player(), &MPPlayer::videoSizeDidRecieved, this,
            [this](bool landscape) { contentView()->bottomBar()->updatePortraitVideo(!landscape); });
    connect(contentView(), &MPContentView::controlShareClick, &life_->sharing(), &RoomSharing::shareTapped);
    connect(contentView(), &MPContentView::controlLandscapeClick, this,
            &MPPlayController::controlLandscapeClick);
    connect(&Device::shared(), &Device::orientationChanged, this, [this](Orientation orientation) {
        life_->sharing().removeScreenshotCards();
        layout_->turn(orientation == Orientation::Portrait, roomInfo() != nullptr);
        layoutAd(orientation == Orientation::Portrait);
    });
    connect(chat_.get(), &PortraitChat::commentCame, this, [this](const StyledText& comment) {
        // Upright, the list shows what is said; nothing waits to fly once the screen turns.
        if (renderer()->isHidden())
            return;
        renderer()->addDescriptor(
            {.contentType = MPBarrageDescriptor::Content::RichText, .attributedText = comment});
    });
}

void MPPlayController::connectVideoAds() {
    RoomVideoAds& ads = videoAds();
    connect(&ads, &RoomVideoAds::adBack, this, [] { DeviceTool::toFullScreen(false); });
    connect(&ads, &RoomVideoAds::adStarted, this,
            [this] { layoutAd(Device::shared().orientation() == Orientation::Portrait); });
    connect(&ads, &RoomVideoAds::adEnded, this, [this] {
        layoutAd(true);
        layout_->showRoomControls(roomInfo() != nullptr);
    });
}

void MPPlayController::layoutAd(bool portrait) {
    const bool full = videoAds().isShowing() && !portrait;
    videoAds().adContainer()->setIsFull(full);
    layout_->closeButton()->setHidden(full);
    setStatusBarStyle(full ? StatusBarStyle::Hidden : StatusBarStyle::Light);
    if (videoAds().isShowing())
        layout_->showRoomControls(!full);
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
    life_->follow();
}

void MPPlayController::viewWillAppear() {
    life_->appeared();
}

void MPPlayController::viewWillDisappear() {
    life_->disappeared();
}

void MPPlayController::layoutChildren() {
    layout_->arrange();
    videoAds().placeOver(adArea());
}

QRect MPPlayController::adArea() const {
    // Upright, the ad takes a band of the width's 16:9 and leaves the room around it in reach.
    if (width() > height())
        return rect();
    const int side = width();
    return {0, side * kAdBandTop / kDesignWidth, side, qRound(side * 9 / 16.0)};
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

void MPPlayController::enterRoom(std::optional<RVRoomInfo> carried) {
    playback_->resetTries();
    session_->enter(configs_[size_t(index_)], std::move(carried));
    RVCdnTool::shared().updateIPes();
}

void MPPlayController::scrollToNext(bool next) {
    videoAds().roomChanged();
    gifts_->forgetKeptGift();
    cleanData();
    index_ = next ? nextIndex() : previousIndex();
    enterRoom();
    resetPreloadView();
    delayedLoad_.startOnce(kLoadDelay, [this] { loadRoomInfo(); });
}

void MPPlayController::reloadPlay() {
    cleanData();
    enterRoom();
    resetPreloadView();
    delayedLoad_.startOnce(kLoadDelay, [this] { loadRoomInfo(); });
}

void MPPlayController::reloadForNewViewer() {
    gifts_->forgetKeptGift();
    session_->closeChatConnection();
    cleanData();
    session_->enter(roomConfig());
    resetPreloadView();
    loadRoomInfo();
}

void MPPlayController::cleanData() {
    delayedLoad_.stop();
    viewerGuard_.forget();
    moreMenu_->stopCountdown();
    eggs_->clear();
    layout_->showRoomControls(false);
    playback_->clear();
    barrageView()->cleanup();
    keywordAnimateView()->destroy();
    keywordAnimateView()->setModel(std::nullopt);
    likeView()->cleanData();
    giftView()->cleanData();
    layout_->giftEffects()->cleanData();
    anchorHeader()->cleanData();
    fireworks_->cleanData();
    noticeStrip()->cleanData();
    layout_->vistorView()->cleanData();
}

void MPPlayController::resetPreloadView() {
    player()->setImageUrl(roomConfig().spic);
    videoAds().resetOverlay(*player());
    contentView()->preView()->setRoomImage(configs_[size_t(previousIndex())].spic);
    contentView()->nextView()->setRoomImage(configs_[size_t(nextIndex())].spic);
}

void MPPlayController::connectPanels() {
    connect(anchorHeader(), &MPAnchorHeader::anchorHeaderAvatarClick, this,
            &MPPlayController::showAnchorInfo);
    connect(anchorHeader(), &MPAnchorHeader::anchorHeaderFocusClick, this, [this](bool follow) {
        if (RoomChatRules::isSignedInOrAsked(kGuestReason))
            followClick(follow);
    });
    connect(layout_->rankButton(), &Button::clicked, this, &MPPlayController::showRankView);
    connect(chat_.get(), &PortraitChat::vistorCame, layout_->vistorView(), &MPVistorView::addVistorList);
    connect(chat_.get(), &RoomChatListener::chatSignedIn, moreMenu_.get(), &PortraitMoreMenu::startCountdown);
    eggs_ = std::make_unique<RoomRewardDrops>(layout_->rewardDropPlaces(), *session_, *chat_);
}

void MPPlayController::connectFireworks() {
    fireworks_ = std::make_unique<PortraitFireworks>(*chat_, *layout_->fireworkTip(), *fireworkContainer());
    connect(chat_.get(), &PortraitChat::lineSaid, this, [this](bool own, const QString& content) {
        // The keywords rain in the upright room only.
        if (Device::shared().orientation() == Orientation::Portrait)
            keywordAnimateView()->showAnm(own, content);
    });
    connect(chat_.get(), &PortraitChat::noticeCame, noticeStrip(), &RVNotiBrgCtnerView::addBarrage);
    connect(chat_.get(), &PortraitChat::giftNoticeCame, giftNoticeStrip(), &RVGiftBrgCtnView::addBarrage);
}

void MPPlayController::updateFollowState(bool followed) {
    followed_ = followed;
    // The button goes at once and comes back only once the header has room for it again.
    if (followed)
        anchorHeader()->focusBtn()->hide();
    layout_->setFollowed(followed, [this, followed] { anchorHeader()->focusBtn()->setHidden(followed); });
    if (anchorInfoController_)
        anchorInfoController_->setFollowed(followed);
}

void MPPlayController::followClick(bool follow) {
    updateFollowState(follow);
    session_->askToFollow(follow);
}

void MPPlayController::showAnchorInfo() {
    if (!roomInfo())
        return;
    const bool fan = session_->standing().isFan();
    if (!fan)
        session_->forgetFanSign();
    MPAnchorInfoController* card =
        MPAnchorInfoController::show(followed_, session_->fanSigned() && fan, *roomInfo());
    anchorInfoController_ = card;
    card->setViewerIsFan(fan);
    connect(card, &MPAnchorInfoController::anchorInfoFoucsClick, this,
            [this, card = QPointer(card)](bool follow) {
                if (!RVSession::shared().isLogin() && card)
                    card->backgroundTap();
                if (RoomChatRules::isSignedInOrAsked(kGuestReason))
                    followClick(follow);
            });
    connect(card, &MPAnchorInfoController::anchorInfoShowLogin, this, [card = QPointer(card)] {
        if (card)
            card->backgroundTap();
        Router::shared().open(pages::loginGate, kGuestReason);
    });
    connect(card, &MPAnchorInfoController::showGiftView, this, [this] { gifts_->controlGiftClick(true); });
    connect(card, &MPAnchorInfoController::anchorInfoFansSign, this,
            [this] { RVFansSignController::signFan(*this, *session_); });
    connect(card, &MPAnchorInfoController::showBuyGuard, this,
            [](const RVUserGuardModel& guard) { Router::shared().open(pages::guardChooser, guard); });
}

void MPPlayController::showRankView() {
    if (!roomInfo())
        return;
    Device::shared().rotateTo(Orientation::Portrait);
    auto rank = std::make_unique<MPRankController>(roomInfo()->fansTitle, roomInfo()->ID);
    rank->guardModel = viewerGuard_.guard();
    push(std::move(rank));
}

void MPPlayController::loadRoomInfo() {
    delayedLoad_.stop();
    const RVRoomConfig& room = roomConfig();
    session_->loadInfo(configs_[size_t(previousIndex())].ID);
    if (room.ID.isEmpty())
        return;
    contentView()->bottomBar()->updatePortraitVideo(room.verscr);
    viewerGuard_.load(room.ID, session_->load());
    moreMenu_->loadLottery();
    gifts_->loadGifts(room, session_->load());
    if (const std::optional<RVRoomInfo> known = session_->preloadInfo())
        playback_->playRoom(*known);
}

void MPPlayController::roomInfoArrived(const Json& data) {
    const RVRoomInfo& info = *roomInfo();
    keywordAnimateView()->setModel(RVKeywordAnimModel::keywordAnmModelWithDict(data["fall"]));
    playback_->playRoom(info);
    gifts_->setRoomInfo(info);
    anchorHeader()->setData(info);
    layout_->showRoomControls(true);
}

void MPPlayController::appDidEnterBackground() {
    chat_->stopListening();
    if (session_->playsInBackground())
        return;
    cleanData();
    // Nothing that was asked for comes while away: the room loads anew on the way back.
    session_->enter(roomConfig());
}

void MPPlayController::closedControllerWithSuspendShow(bool suspendShow) {
    std::optional<RoomHandOver> toMiniPlayer;
    if (suspendShow)
        toMiniPlayer = RoomHandOver{.game = false, .roomConfigs = configs_, .roomIndex = index_};
    life_->leave(std::move(toMiniPlayer), [this] {
        cleanData();
        likeView()->stopTimer();
    });
}

}  // namespace rovane
