#include "MobileRoom/View/MPPlayController.h"

#include "Account/Model/UserTool.h"
#include "App/State/RVGlobalObject.h"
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
#include "Room/View/Portrait/MPAnchorHeader.h"
#include "Room/View/Portrait/MPAnchorInfoController.h"
#include "Room/View/Portrait/MPMoreView.h"
#include "Room/View/Portrait/MPRankController.h"
#include "Room/View/Portrait/MPReadingView.h"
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
constexpr int kCloseSide = 36;
constexpr int kHeaderTop = 26;
constexpr int kHeaderLeft = 10;
constexpr QSize kRankSize{64, 24};
constexpr int kRankGap = 12;
constexpr int kVistorGap = 5;
constexpr int kVistorRight = 36;
/// The mute list opens this far from the top.
constexpr int kBlockListTop = 260;
/// Fans who may manage the room's mutes have at least this permission.
constexpr qint64 kMutePermission = 10;
constexpr int kHeaderHeight = 38;
constexpr int kNoticeTop = 70;
constexpr int kNoticeHeight = 40;
constexpr int kChatLeft = 6;
constexpr int kChatRightGap = 66;
constexpr int kChatBottom = 55;
constexpr int kGiftEffectsGap = 10;
constexpr int kLikeWidth = 80;
constexpr int kLikeBottom = 38;
constexpr int kFireworkTipHeight = 45;
constexpr int kFireworkTipRight = 10;
constexpr int kFireworkTipGap = 20;
constexpr QSize kOpenVideoSize{90, 30};
/// Below the middle of the audio picture.
constexpr int kOpenVideoBelowCentre = 60;
/// On a turned screen the chat area keeps only the height on which the gift effects hang.
constexpr int kTurnedChatHeight = 45;
/// The flying comments' three rows end this far above the bottom.
constexpr int kFlyingBottom = 50;
constexpr int kFlyingHeight = 3 * MPBarrageRender::kRowHeight;

/// The part of an upright screen below a 16:9 band that starts at 0.4 of the width, above the bottom bar.
int heightOfChatView() {
    const int shortSide = Metrics::screenShortSide;
    return Metrics::screenLongSide - (shortSide * 128 / 320 + shortSide * 9 / 16 + kChatBottom);
}

bool chatSignedIn() {
    return RVGlobalObject::shared().isLogin() &&
           BarrageTool::shared().connectState() == BarrageState::SignedIn;
}

/// The mini player's stream, when it shows the room that is being entered; any other room's is closed.
std::unique_ptr<RVSuspend> adoptFloating(const RVRoomConfig& room) {
    RVSuspendWindow& mini = RVSuspendWindow::shared();
    const RVSuspend* floating = mini.data();
    if (floating && floating->roomInfo.ID == room.ID)
        return mini.destroy();
    if (floating)
        mini.destroyPlayerAndWindow();
    return nullptr;
}

}  // namespace

MPPlayController::MPPlayController(std::vector<RVRoomConfig> configs, int index)
    : Page(Qt::black), configs_(std::move(configs)), index_(index) {
    setSwipeBackWidth(0);
    setStatusBarStyle(StatusBarStyle::Light);
    std::unique_ptr<RVSuspend> carried = adoptFloating(roomConfig());
    if (carried)
        roomInfo_ = carried->roomInfo;
    buildScreen();
    player_ = contentView_->playerView()->add<MPPlayer>(carried ? std::move(carried->playerView) : nullptr);
    fireworkContainer_ = contentView_->playerView()->add<MPFireworkContainer>();
    playback_ = std::make_unique<PortraitPlayback>(*player_);
    chat_ = std::make_unique<PortraitChat>(*barrageView_, *likeView_, *playback_);
    connectContent();
    resetConfig();
    chat_->prepare();
}

MPPlayController::~MPPlayController() {
    if (!left_)
        destroy();
}

void MPPlayController::buildScreen() {
    contentView_ = add<MPContentView>();
    contentView_->setForbidVerticalPan(configs_.size() < 2);
    View* gestures = contentView_->gestureView();
    View* overlay = contentView_->overlay();
    barrageView_ = overlay->add<MPBarrageView>();
    barrageView_->lower();
    renderer_ = gestures->add<MPBarrageRender>();
    renderer_->hide();
    giftEffects_ = gestures->add<MPGiftEffectView>();
    likeView_ = gestures->add<MPLikeView>();
    likeView_->startTimer();
    keywordAnimateView_ = gestures->add<RVKeywordAnimView>();
    View* page = contentView_->currentView();
    notiBrgView_ = page->add<RVNotiBrgCtnerView>();
    giftBrgView_ = page->add<RVGiftBrgCtnView>();
    anchorHeader_ = page->add<MPAnchorHeader>();
    rankBtn_ = page->add<Button>(Icon{"ic_yulezhibojian_paihangbang_normal", "粉丝榜"});
    rankBtn_->setPicture("ic_yulezhibojian_paihangbang_pressed", Button::Pressed);
    vistorView_ = page->add<MPVistorView>();
    fireworkTip_ = page->add<MPFireworkTip>();
    closeBtn_ = page->add<Button>(Icon{"ic_live_close", "关闭直播间"});
    openVideoButton_ = contentView_->currentView()->add<Button>("打开画面", 14, Qt::white);
    openVideoButton_->setFill(Colors::accent);
    openVideoButton_->setFill(Colors::accentPressed, Button::Pressed);
    openVideoButton_->setCornerRadius(kOpenVideoSize.height() / 2.0);
    openVideoButton_->hide();
    if (MPReadingView::shouldShowReading())
        page->add<MPReadingView>()->setFrame(QRect(QPoint(), Screen::current().size()));
    giftView_ = add<MPGiftView>(GiftColorOption::light(false));
    gifts_ = std::make_unique<RoomGifts>(*giftView_, RoomGifts::Room::Portrait);
    // The chat server takes the viewer's name at sign-in only.
    giftView_->changeNameSeccessReConnect = [this](const QString&) { reloadForNewViewer(); };
}

void MPPlayController::connectContent() {
    connect(contentView_, &MPContentView::scrollToNext, this, &MPPlayController::scrollToNext);
    connect(contentView_, &MPContentView::controlTapScreen, this, [this] { likeView_->showTheLove(); });
    connect(contentView_, &MPContentView::controlGiftClick, this, [this] { gifts_->controlGiftClick(true); });
    connect(contentView_, &MPContentView::controlSendClick, this, [this](const QString& text) {
        contentView_->inputBar()->textField()->setText({});
        chat_->sendBarrageMessage(text);
    });
    connect(closeBtn_, &Button::clicked, this, [this] { closedControllerWithSuspendShow(true); });
    connect(contentView_, &MPContentView::bottomBarMoreClick, this, &MPPlayController::bottomBarMoreClick);
    connectPanels();
    connectFireworks();
    connect(chat_.get(), &PortraitChat::giftGiven, this, [this](const QJsonObject& command) {
        giftEffects_->addGiftEffect(command, false);
        gifts_->giftEchoed(command);
    });
    connect(playback_.get(), &PortraitPlayback::leaveWanted, this,
            [this] { closedControllerWithSuspendShow(false); });
    connect(openVideoButton_, &Button::clicked, this, &MPPlayController::openVideoButtonClick);
    connect(player_, &MPPlayer::playerEvent, this, [this](int event) {
        if (event != MPPlayer::Prepared)
            return;
        openVideoButton_->setVisible(player_->playerView()->isAudioMode());
        // With background play the lock screen tells what plays from the start, not only once in the
        // background.
        const RVGlobalObject& global = RVGlobalObject::shared();
        if (global.isAppBackPlay() && global.roomInfo)
            global.roomInfo->updateAppBackgroundAudioInfo();
    });
    connect(player_, &MPPlayer::videoSizeDidRecieved, this,
            [this](bool landscape) { contentView_->bottomBar()->updatePortraitVideo(!landscape); });
    connect(contentView_, &MPContentView::controlLandscapeClick, this,
            &MPPlayController::controlLandscapeClick);
    connect(&Device::shared(), &Device::orientationChanged, this,
            [this](Orientation orientation) { layoutByPortrait(orientation == Orientation::Portrait); });
    connect(chat_.get(), &PortraitChat::commentCame, this, [this](const QJsonObject& command) {
        renderer_->addDescriptor({.contentType = MPBarrageDescriptor::Content::RichText,
                                  .attributedText = MPBarrageRender::getAttributedWithDict(command)});
    });
}

bool MPPlayController::supportsOrientation(Orientation orientation) const {
    return orientation == Orientation::Portrait || player_->isLandscapeVideo() ||
           Device::shared().orientation() == Orientation::Landscape;
}

void MPPlayController::controlLandscapeClick() {
    RVStatTool::trackEvent("mp_landscape");
    DeviceTool::toFullScreen(Device::shared().orientation() == Orientation::Portrait);
}

void MPPlayController::layoutByPortrait(bool portrait) {
    giftView_->showPortrait(portrait);
    renderer_->setVisible(!portrait);
    if (portrait)
        renderer_->stop();
    else
        renderer_->start();
    barrageView_->setHidden(!portrait || !roomInfo_);
    // A rain that is falling goes out of sight on a turned screen, and none starts there.
    keywordAnimateView_->setVisible(portrait && keywordAnimateView_->isShowing());
    contentView_->bottomBar()->showLandscape(!portrait);
    contentView_->updateLayout(portrait);
    setNeedsLayout();
}

void MPPlayController::viewDidLoad() {
    RVStatTool::liveViewDidLoadSet();
    showControlWhenloaded(true);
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
    place(contentView_).fill();
    place(giftView_).fill();
    // The room's views lie in the content layer's page, which is as large as this page.
    const int shortSide = std::min(width(), height());
    const int chatHeight = isPortrait() ? heightOfChatView() : kTurnedChatHeight;
    const QRect chat(kChatLeft, height() - kChatBottom - chatHeight, shortSide - kChatRightGap, chatHeight);
    barrageView_->setFrame(chat);
    renderer_->setFrame({0, height() - kFlyingBottom - kFlyingHeight, width(), kFlyingHeight});
    giftEffects_->setFrame({0, 0, width(), chat.top() - kGiftEffectsGap});
    const int likeHeight = shortSide * 220 / 320;
    likeView_->setFrame({width() - kLikeWidth, height() - kLikeBottom - likeHeight, kLikeWidth, likeHeight});
    const int headerWidth = followed_ ? MPAnchorHeader::kWidthWithoutFocus : MPAnchorHeader::kWidthWithFocus;
    anchorHeader_->setFrame({kHeaderLeft, kHeaderTop, headerWidth, MPAnchorHeader::kHeight});
    rankBtn_->setFrame(QRect({kHeaderLeft, kHeaderTop + MPAnchorHeader::kHeight + kRankGap}, kRankSize));
    const int vistorLeft = kHeaderLeft + headerWidth + kVistorGap;
    vistorView_->setFrame({vistorLeft, kHeaderTop + (MPAnchorHeader::kHeight - MPVistorView::kHeight) / 2,
                           width() - kVistorRight - vistorLeft, MPVistorView::kHeight});
    notiBrgView_->setFrame({0, kNoticeTop, width(), kNoticeHeight});
    giftBrgView_->setFrame({0, kNoticeTop, width(), kNoticeHeight});
    if (moreView_)
        moreView_->setFrame(rect());
    fireworkContainer_->setFrame(rect());
    keywordAnimateView_->setFrame(rect());
    const int tipWidth = fireworkTip_->preferredWidth();
    fireworkTip_->setFrame({width() - kFireworkTipRight - tipWidth,
                            chat.top() - kFireworkTipGap - kFireworkTipHeight, tipWidth, kFireworkTipHeight});
    closeBtn_->setFrame(
        {width() - kCloseSide, kHeaderTop + (kHeaderHeight - kCloseSide) / 2, kCloseSide, kCloseSide});
    player_->setFrame(rect());
    layoutAudio();
}

void MPPlayController::layoutAudio() {
    // Upright, the chat and the gift rows fill the lower half: the audio picture and its button keep to
    // the space between the rank button and the gift rows, the button below the picture.
    const bool portrait = isPortrait();
    const QRect area =
        portrait ? QRect(QPoint(0, rankBtn_->frame().bottom()),
                         QPoint(width(), giftEffects_->frame().bottom() - MPGiftEffectView::rowsHeight()))
                 : rect();
    const int pictureRise = portrait ? kOpenVideoBelowCentre / 2 : 0;
    player_->playerView()->setAudioArea(portrait ? std::optional(area.translated(0, -pictureRise))
                                                 : std::nullopt);
    openVideoButton_->setFrame(QRect(QPoint(), kOpenVideoSize)
                                   .translated(area.center().x() - kOpenVideoSize.width() / 2,
                                               area.center().y() - pictureRise + kOpenVideoBelowCentre -
                                                   kOpenVideoSize.height() / 2));
}

void MPPlayController::openVideoButtonClick() {
    openVideoButton_->hide();
    player_->playerView()->setAudioMode(false);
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
    showControlWhenloaded(true);
    playback_->clear();
    barrageView_->cleanup();
    keywordAnimateView_->destroy();
    keywordAnimateView_->setModel(std::nullopt);
    likeView_->cleanData();
    giftView_->cleanData();
    giftEffects_->cleanData();
    anchorHeader_->cleanData();
    fireworkTip_->cleanData();
    fireworkContainer_->cleanData();
    notiBrgView_->cleanData();
    vistorView_->cleanData();
    roomInfo_.reset();
    fansSigned_ = false;
    chat_->prepare();
}

void MPPlayController::resetPreloadView() {
    player_->setImageUrl(roomConfig().spic);
    contentView_->preView()->setRoomImage(configs_[size_t(previousIndex())].spic);
    contentView_->nextView()->setRoomImage(configs_[size_t(nextIndex())].spic);
}

void MPPlayController::connectPanels() {
    connect(anchorHeader_, &MPAnchorHeader::anchorHeaderAvatarClick, this, &MPPlayController::showAnchorInfo);
    connect(anchorHeader_, &MPAnchorHeader::anchorHeaderFocusClick, this, [this](bool follow) {
        if (!RVGlobalObject::shared().isLogin())
            return Router::shared().showLoginGate("还未登录");
        followClick(follow);
    });
    connect(rankBtn_, &Button::clicked, this, &MPPlayController::showRankView);
    connect(chat_.get(), &PortraitChat::followStateKnown, this, &MPPlayController::updateFollowState);
    connect(chat_.get(), &PortraitChat::vistorCame, vistorView_, &MPVistorView::didRecivedVistor);
    connect(chat_.get(), &PortraitChat::chatSignedIn, this, &MPPlayController::startTigerTimer);
}

void MPPlayController::connectFireworks() {
    connect(chat_.get(), &PortraitChat::fireworkLit, this, [this](const QJsonObject& command) {
        fireworkTip_->addFirework(RVFireWorkModel::fromJson(Json(command)));
        setNeedsLayout();
    });
    connect(chat_.get(), &PortraitChat::fireworkExploded, this, [this](const QString& uid) {
        const std::optional<RVFireWorkModel> firework = fireworkTip_->getFireworkModelByUid(uid);
        if (!firework)
            return;
        fireworkContainer_->addFirework(*firework);
        fireworkTip_->removeFireworkByUid(firework->uid);
        setNeedsLayout();
    });
    connect(chat_.get(), &PortraitChat::fireworkRewarded, this, [this](const RVFireWorkResult& reward) {
        if (!dlogView_)
            dlogView_ = RVFireworkRewardView::show(reward.user, RVFireTool::getFireworkName(reward.bp),
                                                   reward.amount(), reward.currency());
    });
    connect(chat_.get(), &PortraitChat::lineSaid, this, [this](bool own, const QString& content) {
        // The keywords rain in the upright room only.
        if (Device::shared().orientation() == Orientation::Portrait)
            keywordAnimateView_->showAnm(own, content);
    });
    connect(chat_.get(), &PortraitChat::noticeCame, notiBrgView_, &RVNotiBrgCtnerView::addBarrage);
    connect(chat_.get(), &PortraitChat::giftNoticeCame, giftBrgView_, &RVGiftBrgCtnView::addBarrage);
    connect(chat_.get(), &PortraitChat::spendingHeldBack, gifts_.get(), &RoomGifts::giftHeldBack);
    connect(chat_.get(), &PortraitChat::spendingChecked, this,
            [this](const QJsonObject& result) { gifts_->spendingVerified(result, roomConfig().ID); });
}

void MPPlayController::updateFollowState(bool followed) {
    followed_ = followed;
    anchorHeader_->focusBtn()->setHidden(followed);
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
                if (!RVGlobalObject::shared().isLogin()) {
                    if (card)
                        card->backgroundTap();
                    return Router::shared().showLoginGate("还未登录");
                }
                followClick(follow);
            });
    connect(card, &MPAnchorInfoController::anchorInfoShowLogin, this, [card = QPointer(card)] {
        if (card)
            card->backgroundTap();
        Router::shared().showLoginGate("还未登录");
    });
    connect(card, &MPAnchorInfoController::showGiftView, this, [this] { gifts_->controlGiftClick(true); });
    connect(card, &MPAnchorInfoController::anchorInfoFansSign, this, &MPPlayController::anchorInfoFansSign);
}

void MPPlayController::anchorInfoFansSign() {
    if (fansSigned_)
        return CommonFunc::showAlert("已经签到过了");
    if (!roomInfo_)
        return;
    LiveTool::fanSign(
        roomInfo_->ID,
        {
            .owner = &roomLoad_,
            .success = [this](const Json& reply) { fansSignDone(reply["data"]["coin"].safeString()); },
            .error =
                [this](const Json& reply) {
                    // Signed in already today.
                    if (reply["code"].safeInt() == 1)
                        fansSigned_ = true;
                    else
                        CommonFunc::showAlert(reply["message"].safeString());
                },
        });
}

void MPPlayController::fansSignDone(const QString& coins) {
    fansSigned_ = true;
    // A title and its detail, each on its line.
    Prompter::shared().showHud(QString("签到成功\n%1洛凡币已发送").arg(coins), HudType::Success);
}

void MPPlayController::showRankView() {
    if (!roomInfo_)
        return;
    Device::shared().rotateTo(Orientation::Portrait);
    push(std::make_unique<MPRankController>(roomInfo_->fansTitle, roomInfo_->ID));
}

void MPPlayController::bottomBarMoreClick() {
    if (!moreView_) {
        moreView_ = add<MPMoreView>();
        moreView_->setFrame(rect());
        connect(moreView_, &MPMoreView::clickMPMoreType, this, &MPPlayController::clickMPMoreType);
    }
    moreView_->updateAudioMode(player_->playerView()->isAudioMode());
    moreView_->showBlockIcon(BarrageTool::shared().identity().userFansPermission >= kMutePermission);
    moreView_->raise();
    moreView_->show(true, true);
    // The entries exist once the opened menu is laid out.
    moreView_->layoutNow();
    if (chatSignedIn())
        showTigerState();
}

void MPPlayController::startTigerTimer() {
    if (!RVGlobalObject::shared().isLogin())
        return;
    const int left = RVGlobalObject::shared().user.lotteryInfo.lefttime;
    if (left > 0 && moreView_)
        moreView_->updateTigerTime(left);
    if (chatSignedIn() && left > 0 && !tigerTimer_.isActive())
        tigerTimer_.startRepeating(1s, [this] { tigerUpdate(); });
}

void MPPlayController::tigerUpdate() {
    // Time away from the chat does not count.
    if (!chatSignedIn())
        return;
    if (!RVGlobalObject::shared().user.lotteryInfo.countDown())
        tigerTimer_.stop();
    if (moreView_)
        showTigerState();
}

void MPPlayController::showTigerState() {
    const RVLotteryInfo& lottery = RVGlobalObject::shared().user.lotteryInfo;
    moreView_->updateTigerChance(lottery.chance);
    moreView_->updateTigerTime(lottery.lefttime);
}

void MPPlayController::clickMPMoreType(int entry) {
    RVGlobalObject& global = RVGlobalObject::shared();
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
        if (global.isLogin())
            Router::shared().open(Destination::SlotMachine);
        else
            Router::shared().showLoginGate("你还没有登录");
        break;
    case MPMoreCell::Task:
        if (global.isLogin())
            Router::shared().open(Destination::TaskCentre);
        else
            Router::shared().showLoginGate("请先登录");
        break;
    }
    moreView_->show(false, true);
}

void MPPlayController::showBlockUserList() {
    if (!RVGlobalObject::shared().isLogin())
        return Router::shared().showLoginGate("尚未登录，请先登录?");
    if (BarrageTool::shared().identity().userFansPermission < kMutePermission)
        return CommonFunc::showAlert("您没有权限管理禁言用户");
    RVBlockUserViewController::show(roomConfig().ID, {width(), height() - kBlockListTop});
}

void MPPlayController::showControlWhenloaded(bool hide) {
    for (View* control : std::initializer_list<View*>{vistorView_, rankBtn_, anchorHeader_})
        control->setHidden(hide);
    likeView_->setHidden(hide);
    contentView_->bottomBar()->setHidden(hide);
    barrageView_->setHidden(hide || !isPortrait());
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
    contentView_->bottomBar()->updatePortraitVideo(room.verscr);
    if (RVGlobalObject::shared().isLogin())
        loadSignedInState();
    gifts_->loadGifts(room, roomLoad_);
    if (room.preloadCdn())
        preloadVideoByConfig();
    const auto failed = [this] { player_->showMessage("加载失败\n请检查网络状态"); };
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
    LiveTool::loadFanSignStatus(roomId, {
                                            .owner = &roomLoad_,
                                            .success = [this](const Json&) { fansSigned_ = false; },
                                            .error =
                                                [this](const Json& reply) {
                                                    if (reply["code"].safeInt() == 1)
                                                        fansSigned_ = true;
                                                },
                                        });
    LiveTool::getLotteryInfo(roomId, {
                                         .owner = &roomLoad_,
                                         .success =
                                             [this](const Json& reply) {
                                                 if (!reply["data"].isObject())
                                                     return;
                                                 RVGlobalObject::shared().user.lotteryInfo =
                                                     RVLotteryInfo::fromJson(reply["data"]);
                                                 startTigerTimer();
                                             },
                                     });
}

void MPPlayController::preloadVideoByConfig() {
    const RVRoomInfo info = roomInfo_ ? *roomInfo_ : RVRoomInfo::fromRoomConfig(roomConfig());
    RVGlobalObject::shared().roomInfo = std::make_shared<RVRoomInfo>(info);
    playback_->playRoom(info);
}

void MPPlayController::roomInfoArrived(const Json& data) {
    if (!isRoomAvailable(data["id"].safeString()))
        return;
    roomInfo_ = RVRoomInfo::fromJson(data);
    keywordAnimateView_->setModel(RVKeywordAnimModel::keywordAnmModelWithDict(data["fall"]));
    const RVRoomInfo& info = *roomInfo_;
    RVGlobalObject::shared().roomInfo = std::make_shared<RVRoomInfo>(info);
    playback_->playRoom(info);
    gifts_->setRoomInfo(info);
    anchorHeader_->setData(info);
    chat_->join(info, configs_[size_t(previousIndex())].ID);
    showControlWhenloaded(false);
}

void MPPlayController::appDidEnterBackground() {
    chat_->stopListening();
    if (RVGlobalObject::shared().isAppBackPlay() && player_->isPlaying()) {
        if (roomInfo_)
            roomInfo_->updateAppBackgroundAudioInfo();
        return;
    }
    cleanData();
}

void MPPlayController::closedControllerWithSuspendShow(bool suspendShow) {
    if (left_)
        return;
    const bool handsOver = suspendShow && player_->isPlaying() && !RVGlobalObject::shared().suspendClosed();
    if (handsOver) {
        auto data = std::make_unique<RVSuspend>();
        data->game = false;
        data->roomInfo = roomInfo_ ? *roomInfo_ : RVRoomInfo::fromRoomConfig(roomConfig());
        data->roomConfigs = configs_;
        data->roomIndex = index_;
        const QRect frame(player_->mapTo(&Screen::current(), QPoint()), player_->size());
        player_->playerView()->setAudioArea(std::nullopt);
        data->playerView = player_->destoryBySuspend();
        RVSuspendWindow& mini = RVSuspendWindow::shared();
        mini.setData(std::move(data), frame);
        mini.show();
    } else {
        player_->destory();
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
    likeView_->stopTimer();
    chat_->leave();
    RVSwitchRoomTool::switchRoomToolLeaveRoom();
    RVGlobalObject& global = RVGlobalObject::shared();
    global.roomInfo.reset();
    global.roomConfig.reset();
}

}  // namespace rovane
