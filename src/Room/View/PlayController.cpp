#include "Room/View/PlayController.h"

#include "Account/Model/AccountRoutes.h"
#include "Account/Model/UserTool.h"
#include "Activity/View/RVBonusView.h"
#include "Activity/View/RVGoldEggView.h"
#include "Activity/View/RVGuardView.h"
#include "App/State/CurrentRoom.h"
#include "App/State/RVRemoteConfig.h"
#include "App/State/RVSession.h"
#include "App/State/RVSettings.h"
#include "Chat/Model/RVKeywordAnimModel.h"
#include "Chat/View/ChatListView.h"
#include "Chat/View/MPBarrageRender.h"
#include "Chat/View/RVEmojiView.h"
#include "Chat/View/RVKeyboardView.h"
#include "Chat/View/RVKeywordAnimView.h"
#include "Chat/View/RVMoreView.h"
#include "Chat/View/RVNotiBrgCtnerView.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Notifications.h"
#include "Common/Model/RVStatTool.h"
#include "Common/Model/Router.h"
#include "Gift/View/MPGiftEffectView.h"
#include "Gift/View/MPGiftView.h"
#include "Gift/View/RVBarrageFireworks.h"
#include "Gift/View/RVGiftBrgCtnView.h"
#include "Player/Model/RVCdnTool.h"
#include "Player/Model/VideoPlayerTool.h"
#include "Player/View/VideoPlayer.h"
#include "Room/Model/RoomChatRules.h"
#include "Room/Model/RoomRoutes.h"
#include "Room/View/GuideReadingView.h"
#include "Room/View/RVChangeRoomView.h"
#include "Room/View/RVFansSignController.h"
#include "Room/View/RVPlayHeader.h"
#include "Room/View/RVSuspendWindow.h"
#include "Room/View/RoomActivities.h"
#include "Room/View/RoomCasting.h"
#include "Room/View/RoomMoreMenu.h"
#include "Room/View/RoomPageLife.h"
#include "Room/View/RoomPartnerGame.h"
#include "Room/View/RoomQuizzes.h"
#include "Room/View/RoomRewardDrops.h"
#include "Room/View/RoomSharing.h"
#include "Room/View/RoomVideoAds.h"
#include "Room/View/VARizoAnchorView.h"
#include "Room/View/VARizoRankView.h"
#include "Ui/Pager.h"
#include "Web/View/RVShareSheet.h"

namespace rovane {
namespace {

constexpr auto kPageName = "游戏直播间";
/// How long a guest watches before being offered better pictures for signing in.
constexpr Duration kGuestReminder = 300s;
/// The platform's showcase room, which opens on its anchor's page rather than on the chat.
constexpr auto kOpensOnItsAnchor = "36596";

}  // namespace

PlayController::PlayController(const RVRoomConfig& config) : Page(Qt::white) {
    setSwipeBackWidth(0);
    setStatusBarStyle(StatusBarStyle::Light);
    std::unique_ptr<RVSuspend> carried = RVSuspendWindow::shared().adoptFor(config.ID);
    makePlayer(carried.get());
    addBottom();
    addQuizzes();
    addVideoAds();
    life_ = std::make_unique<RoomPageLife>(RoomPageLife::Page{
        .statisticsName = kPageName,
        .session = *session_,
        .chat = *chat_,
        .sharing = *sharing_,
        .videoAds = *videoAds_,
        .viewerChanged =
            [this](bool signedIn) {
                if (signedIn)
                    watch5Timer_.stop();
                reloadPlayItem(session_->config());
            },
        .wentToBackground = [this] { appDidEnterBackground(); },
        .cameBack =
            [this] {
                // An ad plays on in the background, and the stream waits for its end.
                if (!videoAds_->isShowing())
                    playback_->play();
            },
        .close = [this] { leave(); },
    });
    session_->enter(config, carried ? std::optional(carried->roomInfo) : std::nullopt);
}

PlayController::~PlayController() = default;

void PlayController::warmUp(View& root) {
    // A room that is open already has done the warming up, and the warm-up room would take its place.
    if (CurrentRoom::shared().config() || RVSuspendWindow::shared().data())
        return;
    PlayController room({.ID = kWarmUpRoom});
    room.setParent(&root);
    room.setGeometry(root.rect());
    room.loadViewIfNeeded();
    room.layoutChildren();
}

void PlayController::makePlayer(RVSuspend* carried) {
    // Every room starts with the flying lines on, and the setting follows.
    RVSettings& settings = RVSettings::shared();
    RVBarrageConfig opened = settings.playerSettings().barrageConfig;
    opened.closed = false;
    settings.setBarrageConfig(opened);
    const VideoPlayerConfig config{.barrageConfig = opened,
                                   .hardDecode = settings.playerSettings().hardDecode};
    layout_ = std::make_unique<RoomLayout>(*this, carried ? std::move(carried->playerView) : nullptr, config);
    playback_ = std::make_unique<RoomPlayback>(*player());
    sharing_ = std::make_unique<RoomSharing>(*this, RoomSharing::gameRoom());
    casting_ = std::make_unique<RoomCasting>(*player(), *playback_);
    if (carried)
        playback_->carryOver(carried->line, carried->quality);
    session_ = std::make_unique<RoomSession>(*player(), RVSuspendWindow::shared(),
                                             RoomSession::Rules{.reportsLag = true});
    connectSession();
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
    connect(player(), &VideoPlayer::videoPlayerShareClick, this, [this] {
        RVStatTool::trackEvent("gamelive_share");
        sharing_->showShareView();
    });
    connect(player(), &VideoPlayer::videoPlayerFullShareClick, sharing_.get(),
            &RoomSharing::videoPlayerFullShareClick);
    player()->liveControl()->setShouldCastTV(!RVRemoteConfig::shared().isCloseCastTV());
    connect(player(), &VideoPlayer::videoPlayerAirplayClick, casting_.get(), &RoomCasting::castLink);
    connect(casting_.get(), &RoomCasting::chatModeWanted, this, &PlayController::changeVideoOrChatMode);
    connect(player(), &VideoPlayer::videoPlayerRecommendClick, this, &PlayController::createChangeView);
    connect(player(), &VideoPlayer::videoPlayerChatBackLiveClick, this,
            &PlayController::changeVideoOrChatMode);
    connect(playback_.get(), &RoomPlayback::signInWanted, this,
            [](const QString& reason) { Router::shared().open(pages::loginGate, reason); });
    connect(&Device::shared(), &Device::orientationChanged, this, [this] {
        if (readingView_)
            readingView_->dispose();
        sharing_->removeScreenshotCard();
        const bool landscape = Device::shared().orientation() == Orientation::Landscape;
        layout_->turn(landscape);
        drops_->turned(landscape);
        chat_->turned(landscape);
        quizzes_->turned(landscape);
    });
}

void PlayController::addBottom() {
    chat_ =
        std::make_unique<RoomChat>(*barrageView(), layout_->fireworks(), *player(), *playback_, *session_);
    session_->listenWith(*chat_);
    gifts_ = std::make_unique<RoomGifts>(*giftView());
    moreMenu_ =
        std::make_unique<RoomMoreMenu>(*layout_->keyboard()->moreView(), *player(), *gifts_, *session_);
    connect(moreMenu_.get(), &RoomMoreMenu::chatModeWanted, this, &PlayController::changeVideoOrChatMode);
    addPartnerGame();
    connectRewards();
    activities_ = std::make_unique<RoomActivities>(RoomActivities::Room{
        .page = *this,
        .layout = *layout_,
        .session = *session_,
        .gifts = *gifts_,
        .sharing = *sharing_,
        .player = *player(),
        .showPage = [this](int index) { itemSelect(index); },
        .changeRoom = [this](const RVRoomConfig& config) { reloadPlayItem(config); },
    });
    connect(chat_.get(), &RoomChat::activityArrived, activities_.get(), &RoomActivities::activityArrived);
    connect(chat_.get(), &RoomChat::signedIn, activities_.get(), &RoomActivities::chatSignedIn);
    giftView()->changeNameSeccessReConnect = [this](const QString&) { session_->rejoinChat(); };
    connect(chat_.get(), &RoomChat::giftGiven, this, [this](const GiftGiven& gift) {
        layout_->giftEffects()->addGiftEffect(gift, true);
        gifts_->giftEchoed(gift);
    });
    connect(chat_.get(), &RoomChat::lineSaid, this, [this](bool own, const QString& content) {
        if (isShowGift_ && !layout_->isLandscape() &&
            layout_->pager()->currentIndex() == RoomLayout::ChatPage)
            keywordRain()->showAnm(own, content);
    });
    connect(chat_.get(), &RoomChat::noticeArrived, noticeStrip(), &RVNotiBrgCtnerView::addBarrage);
    connect(chat_.get(), &RoomChat::giftNoticeArrived, giftNoticeStrip(), &RVGiftBrgCtnView::addBarrage);
    connect(chat_.get(), &RoomChat::mascotsUnlocked, layout_->keyboard()->emojiView(),
            &RVEmojiView::setFnUnlockCode);
    connect(chat_.get(), &RoomChat::spendingHeldBack, gifts_.get(), &RoomGifts::giftHeldBack);
    connect(chat_.get(), &RoomChat::spendingChecked, this, [this](const SpendingCheckResult& result) {
        gifts_->spendingVerified(result, session_->config().ID);
    });
    connect(layout_->keyboard(), &RVKeyboardView::keyboardViewType, this, [this](RVKeyboardView::Kind kind) {
        if (kind == RVKeyboardView::Kind::Gift)
            return gifts_->controlGiftClick(true);
        if (kind == RVKeyboardView::Kind::More) {
            moreMenu_->refresh();
            partner_->moreOpening();
        }
    });
    connect(layout_->keyboard(), &RVKeyboardView::otherType, moreMenu_.get(), &RoomMoreMenu::chosen);
    connect(layout_->keyboard(), &RVKeyboardView::emojiGoType, moreMenu_.get(),
            &RoomMoreMenu::emojiLinkChosen);
    connect(chat_.get(), &RoomChat::liveInfoWanted, this,
            [this] { playback_->showLiveInfo(session_->knownInfo()); });
    connect(player(), &VideoPlayer::videoPlayerGiftClick, this, [this] { gifts_->controlGiftClick(false); });
    connect(player(), &VideoPlayer::videoPlayerEffectClick, this, [this](bool hidden) {
        RVStatTool::trackEvent("gamelive_gift_effective");
        isShowGift_ = !hidden;
        layout_->giftEffects()->setVisible(isShowGift_);
        drops_->setLandscapeEggHidden(hidden);
    });

    connect(header()->tabs(), &SegmentBar::tapped, this, &PlayController::itemSelect);
    connect(layout_->pager(), &Pager::scrolled, this, [this] { setNeedsLayout(); });
    connect(layout_->pager(), &Pager::currentChanged, this, [this](int index) {
        if (index == RoomLayout::ChatPage && !barItemCanSelect_)
            showVideoToLiveAlert();
        layout_->keyboard()->tapAction();
        // Gifts go off over the chat, not over the anchor's card or the ranks.
        layout_->giftEffects()->setVisible(isShowGift_ && index == RoomLayout::ChatPage);
        activities_->pageShown(index);
        setNeedsLayout();
    });
    connect(header(), &RVPlayHeader::signBtnClick, this, &PlayController::signBtnClick);
    connect(anchorView(), &VARizoAnchorView::updateFollowState, this, &PlayController::updateFollowState);
    connect(anchorView(), &VARizoAnchorView::videoItemClick, this, &PlayController::videoItemClick);
    // A guest's line waits in the field for the sign-in.
    layout_->keyboard()->mayTakeLine = [] {
        return RoomChatRules::isSignedInOrAsked(RoomChatRules::kGuestLineReason);
    };
    connect(layout_->keyboard(), &RVKeyboardView::sendResource, this,
            [this](const QString& text) { chat_->sendBarrageMessage(text); });
}

void PlayController::addPartnerGame() {
    partner_ = std::make_unique<RoomPartnerGame>(*this, *layout_->keyboard()->moreView(),
                                                 [this] { return player()->geometry().bottom() + 1; });
    connect(moreMenu_.get(), &RoomMoreMenu::partnerEntryChosen, partner_.get(),
            &RoomPartnerGame::entryChosen);
    connect(chat_.get(), &RoomChat::signedIn, partner_.get(), &RoomPartnerGame::chatSignedIn);
    connect(chat_.get(), &RoomChat::ownLineCounted, partner_.get(), &RoomPartnerGame::ownLineCounted);
    connect(chat_.get(), &RoomChat::giftGiven, partner_.get(), &RoomPartnerGame::giftGiven);
}

void PlayController::connectRewards() {
    connect(moreMenu_.get(), &RoomMoreMenu::rewardWaiting, layout_->keyboard(),
            &RVKeyboardView::setMoreDotShown);
    connect(chat_.get(), &RoomChat::signedIn, moreMenu_.get(), &RoomMoreMenu::startCountdown);
    drops_ = std::make_unique<RoomRewardDrops>(
        RoomRewardDrops::Places{
            .upright = barrageView(),
            .landscape = player()->gestureView(),
            .envelopes = true,
            .frame = &PlayController::rewardDropFrame,
        },
        *session_);
    connect(chat_.get(), &RoomChat::listeningBegan, drops_.get(), &RoomRewardDrops::listen);
}

QRect PlayController::rewardDropFrame(const RewardDropView& view, RoomRewardDrops::Side side, QSize parent) {
    if (dynamic_cast<const RVBonusView*>(&view)) {
        constexpr int kEnvelopeLeft = 12;
        constexpr int kEnvelopeAboveBottom = 60;
        return {QPoint(kEnvelopeLeft, parent.height() - kEnvelopeAboveBottom - RVBonusView::kSize.height()),
                RVBonusView::kSize};
    }
    constexpr int kEggRight = 20;
    const QSize size = RVGoldEggView::kSize;
    const int left = parent.width() - kEggRight - size.width();
    if (side == RoomRewardDrops::Side::Upright)
        return {QPoint(left, (parent.height() - size.height()) / 2), size};
    // A little below the middle of the turned screen, clear of the player's controls.
    const double below = std::min(parent.width(), parent.height()) * 35.0 / 320.0;
    return {QPoint(left, int(parent.height() / 2.0 + below - size.height() / 2.0)), size};
}

void PlayController::addQuizzes() {
    quizzes_ = std::make_unique<RoomQuizzes>(*this, *player(), *session_);
    connect(chat_.get(), &RoomChat::listeningBegan, quizzes_.get(), &RoomQuizzes::listen);
    connect(&Notifications::shared(), &Notifications::userSignIn, quizzes_.get(), &RoomQuizzes::signedIn);
}

void PlayController::addVideoAds() {
    videoAds_ = std::make_unique<RoomVideoAds>(RoomVideoAds::Room{
        .kinds = "ABC",
        .over = *this,
        .playsLive = [this] { return playback_->isLive(); },
        .stopStream = [this] { playback_->stop(); },
        .playStream = [this] { playback_->play(); },
        .roomId = [this] { return session_->config().ID; },
        .roomPath = [this] { return session_->knownInfo().url; },
        .anchorLive =
            [this] {
                const RVPlayLiveModel* play = playback_->liveModel();
                return play && play->liveStatus == LiveStatus::Live && player()->player();
            },
        .pausePlayer = [this] { player()->pause(); },
        .resumePlayer = [this] { player()->play(); },
    });
    connect(chat_.get(), &RoomChat::listeningBegan, videoAds_.get(), &RoomVideoAds::listen);
    connect(videoAds_.get(), &RoomVideoAds::adBack, this, &PlayController::adBack);
}

void PlayController::adBack() {
    if (layout_->isLandscape())
        return VideoPlayerTool::toFullScreen(false);
    closedControllerWithSuspendShow(false);
}

void PlayController::viewDidLoad() {
    RVStatTool::liveViewDidLoadSet();
    if (session_->config().ID == kWarmUpRoom)
        return;
    if (CommonFunc::checkEnterTimesForKey(GuideReadingView::kEnterTimesKey) == 1)
        showGuideReading();
    loadRoomInfo();
    RVCdnTool::shared().updateIPes();
    watch5Timer_.startOnce(kGuestReminder, [this] { playback_->remindGuest(); });
    life_->follow();
    Notifications& notifications = Notifications::shared();
    connect(&notifications, &Notifications::needLogin, this,
            [] { Router::shared().open(pages::loginGate, "您还未登录"); });
    connect(&notifications, &Notifications::needBind, this, [this] {
        CommonFunc::showConfirm({}, "绑定手机聊得更畅快", this,
                                [] { Router::shared().open(pages::bindPhone); });
    });
}

void PlayController::viewWillAppear() {
    life_->appeared();
}

void PlayController::viewWillDisappear() {
    life_->disappeared();
}

bool PlayController::supportsOrientation(Orientation orientation) const {
    const RVPlayLiveModel* play = playback_->liveModel();
    if ((changeRoomView_ && changeRoomView_->isShowing()) || VideoShareSheet::isShow() ||
        player()->liveControl()->isGuessShown() || partner_->holdsRotation())
        return orientation == Device::shared().orientation();
    return orientation == Orientation::Portrait || !play || !play->chatMode;
}

void PlayController::layoutChildren() {
    layout_->arrange(playback_->isChatMode());
    videoAds_->placeOver(QRect(player()->mapTo(this, QPoint()), player()->size()));
    if (readingView_)
        layout_->placeGuide(*readingView_);
}

void PlayController::connectSession() {
    connect(session_.get(), &RoomSession::infoArrived, this, &PlayController::roomInfoArrived);
    connect(session_.get(), &RoomSession::infoFailed, this, [this](bool refused) {
        // A request that never reached the server tells nothing of the room.
        if (refused)
            RVStatTool::trackEvent("load_roominfo_error", "请求直播间数据失败",
                                   {{"title", session_->config().title}});
    });
    connect(session_.get(), &RoomSession::leaveWanted, this,
            [this] { closedControllerWithSuspendShow(false); });
    connect(session_.get(), &RoomSession::followStateKnown, this, &PlayController::updateFollowState);
    connect(session_.get(), &RoomSession::fanSignedChanged, this,
            [this](bool signedToday) { header()->setIsSigned(signedToday); });
    connect(session_.get(), &RoomSession::streamEnding, playback_.get(), &RoomPlayback::stop);
}

void PlayController::loadRoomInfo() {
    const RVRoomConfig& room = session_->config();
    // Before the request: a reply may come at once.
    if (!room.ID.isEmpty())
        layout_->bottomLoadViewStart();
    videoAds_->resetOverlay(*player());
    moreMenu_->loadRewards();
    quizzes_->updateGuessStatus();
    session_->loadInfo();
    if (!playback_->liveModel()) {
        player()->setCurrentStyle(VideoPlayer::Style::Live);
        player()->liveControl()->setTitleString(room.title);
    }
    gifts_->loadGifts(room, session_->load());
    layout_->fireworkStrip()->cleanData();
    if (!room.ID.isEmpty())
        layout_->rankView()->guardView()->setRoomId(room.ID);
    if (room.preloadCdn()) {
        session_->preloadInfo();
        playback_->playRoom(session_->knownInfo());
    }
}

void PlayController::roomInfoArrived(const Json& data) {
    const RVRoomInfo& info = *session_->info();
    RVStatTool::liveStartEvent("live_play", info.gameName,
                               {{"title", info.title}, {"anchor", info.nickname}});
    playback_->playRoom(info);
    anchorView()->setModel(info);
    keywordRain()->setModel(RVKeywordAnimModel::keywordAnmModelWithDict(data["fall"]));
    gifts_->setRoomInfo(info);
    anchorView()->loadVideoByHot(false, info.uid);
    layout_->rankView()->loadFansDataWithRoomId(info.ID, info.fansTitle);
    activities_->load(info);
    partner_->infoArrived(info);
    layout_->bottomLoadViewEnd(false);
    if (info.ID == kOpensOnItsAnchor)
        itemSelect(RoomLayout::AnchorPage);
}

void PlayController::appDidEnterBackground() {
    const RVPlayLiveModel* play = playback_->liveModel();
    if (!play || play->chatMode || videoAds_->isShowing())
        return;
    if (playback_->playsRecording())
        return player()->pause();
    chat_->stopListening();
    if (!session_->playsInBackground())
        playback_->stop();
}

void PlayController::reloadPlayItem(const RVRoomConfig& config) {
    videoAds_->leave();
    session_->enter(config);
    moreMenu_->stopCountdown();
    barrageView()->cleanup();
    layout_->giftEffects()->cleanData();
    header()->setFollowState(RVPlayHeader::FollowState::Unknown);
    playback_->stop();
    loadRoomInfo();
}

void PlayController::updateFollowState(bool followed) {
    session_->setFollowed(followed);
    header()->setFollowState(followed ? RVPlayHeader::FollowState::Followed
                                      : RVPlayHeader::FollowState::NotFollowed);
    anchorView()->setupState(followed);
}

void PlayController::signBtnClick() {
    if (session_->standing().followed)
        fanSignIn();
    else
        anchorView()->subscribeBtnClicked();
}

void PlayController::fanSignIn() {
    RVStatTool::trackEvent("gamelive_signature");
    if (!RVSession::shared().isLogin())
        return Router::shared().open(pages::loginGate, "你还没有登录");
    if (!session_->standing().isFan()) {
        return RVFansSignController::show([this] {
            if (layout_->isLandscape())
                return;
            itemSelect(RoomLayout::ChatPage);
            gifts_->controlGiftClick(true);
        });
    }
    session_->signAsFan([this](qint64 coins) { RVFansSignController::showSigned(*this, coins); },
                        [] { CommonFunc::showAlert("您已在该房间签到过了~"); });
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
    const RVRoomInfo info = session_->knownInfo();
    changeRoomView_->show(info.gameId, info.ID);
}

void PlayController::itemSelect(int index) {
    if (index == RoomLayout::ChatPage && !barItemCanSelect_)
        return showVideoToLiveAlert();
    if (index == RoomLayout::AnchorPage) {
        RVStatTool::trackEvent("gamelive_anchorinfo");
        anchorView()->tbvScrollToTop();
    } else if (index == RoomLayout::ActivityPage)
        RVStatTool::trackEvent("gamelive_activity");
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

void PlayController::changeVideoOrChatMode() {
    videoAds_->modeChanging();
    const bool chatMode = !playback_->isChatMode();
    playback_->setChatMode(chatMode);
    layout_->keyboard()->moreView()->setChatMode(!chatMode);
    layoutNow();
}

void PlayController::closedControllerWithSuspendShow(bool suspendShow) {
    if (session_->hasLeft())
        return;
    watch5Timer_.stop();
    const auto toMiniPlayer = [&]() -> std::optional<RoomHandOver> {
        if (!suspendShow || !playback_->isLive() || player()->currentStyle() != VideoPlayer::Style::Live)
            return std::nullopt;
        const RVPlayLiveModel& play = *playback_->liveModel();
        return RoomHandOver{.line = play.selectedRoute, .quality = play.selectedQuality};
    }();
    partner_->roomClosed();
    layout_->bottomLoadViewEnd(true);
    life_->leave(toMiniPlayer);
}

}  // namespace rovane
