#include "Room/View/PlayController.h"

#include "Account/Model/AccountRoutes.h"
#include "Activity/View/RVGuardView.h"
#include "App/State/CurrentRoom.h"
#include "Chat/Model/RVKeywordAnimModel.h"
#include "Chat/View/ChatListView.h"
#include "Chat/View/MPBarrageRender.h"
#include "Chat/View/RVEmojiView.h"
#include "Chat/View/RVKeyboardView.h"
#include "Chat/View/RVKeywordAnimView.h"
#include "Chat/View/RVMoreView.h"
#include "Chat/View/RVNotiBrgCtnerView.h"
#include "Common/Model/RVStatTool.h"
#include "Common/Model/Router.h"
#include "Gift/View/MPGiftEffectView.h"
#include "Gift/View/MPGiftView.h"
#include "Gift/View/RVBarrageFireworks.h"
#include "Gift/View/RVGiftBrgCtnView.h"
#include "Player/Model/RVCdnTool.h"
#include "Player/Model/VideoPlayerTool.h"
#include "Player/View/VideoPlayer.h"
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

PlayController::PlayController(const RVRoomConfig& config) : Page(Colors::surface) {
    setSwipeBackWidth(0);
    setStatusBarStyle(StatusBarStyle::Light);
    std::unique_ptr<RVSuspend> carried = RVSuspendWindow::shared().adoptFor(config.ID);
    makePlayer(carried.get());
    addBottom();
    quizzes_ = std::make_unique<RoomQuizzes>(*this, *player(), *session_, *chat_);
    connectLife();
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
    layout_ = std::make_unique<RoomLayout>(*this, carried ? std::move(carried->playerView) : nullptr,
                                           RoomPlayback::openingPlayerConfig());
    playback_ = std::make_unique<RoomPlayback>(*player());
    casting_ = std::make_unique<RoomCasting>(*player(), *playback_);
    if (carried)
        playback_->carryOver(carried->line, carried->quality);
    session_ = std::make_unique<RoomSession>(*player(), RVSuspendWindow::shared(),
                                             RoomSession::Rules{.reportsLag = true});
    chat_ =
        std::make_unique<RoomChat>(*barrageView(), layout_->fireworks(), *player(), *playback_, *session_);
    session_->listenWith(*chat_);
    life_ = std::make_unique<RoomPageLife>(*this, RoomPageLife::gameRoom, *session_, *chat_, *playback_);
    connectSession();
    connectPlayer();
}

void PlayController::connectLife() {
    connect(life_.get(), &RoomPageLife::viewerChanged, this, [this] { reloadPlayItem(session_->config()); });
    connect(life_.get(), &RoomPageLife::wentToBackground, this, &PlayController::appDidEnterBackground);
    // An ad plays on in the background, and the stream waits for its end.
    connect(life_.get(), &RoomPageLife::cameBack, &videoAds(), &RoomVideoAds::playStreamUnlessShowing);
    connect(&videoAds(), &RoomVideoAds::adBack, this, &PlayController::adBack);
}

void PlayController::connectPlayer() {
    connect(player(), &VideoPlayer::videoPlayerBackClick, this,
            [this] { closedControllerWithSuspendShow(true); });
    connect(player(), &VideoPlayer::videoPlayerSleepTimeOn, this, [this] {
        VideoPlayerTool::toFullScreen(false);
        closedControllerWithSuspendShow(false);
    });
    connect(player(), &VideoPlayer::videoPlayerFullClick, playback_.get(), &RoomPlayback::fullScreenWanted);
    connect(player(), &VideoPlayer::videoPlayerShareClick, &life_->sharing(), &RoomSharing::shareTapped);
    connect(player(), &VideoPlayer::videoPlayerFullShareClick, &life_->sharing(),
            &RoomSharing::videoPlayerFullShareClick);
    connect(casting_.get(), &RoomCasting::chatModeWanted, this, &PlayController::changeVideoOrChatMode);
    connect(player(), &VideoPlayer::videoPlayerRecommendClick, this, &PlayController::createChangeView);
    connect(player(), &VideoPlayer::videoPlayerChatBackLiveClick, this,
            &PlayController::changeVideoOrChatMode);
    connect(playback_.get(), &RoomPlayback::signInWanted, this,
            [](const QString& reason) { Router::shared().open(pages::loginGate, reason); });
    connect(&Device::shared(), &Device::orientationChanged, this, [this] {
        if (readingView_)
            readingView_->dispose();
        life_->sharing().removeScreenshotCards();
        const bool landscape = Device::shared().orientation() == Orientation::Landscape;
        layout_->turn(landscape);
        drops_->turned(landscape);
        chat_->turned(landscape);
        quizzes_->turned(landscape);
    });
}

void PlayController::addBottom() {
    gifts_ = std::make_unique<RoomGifts>(*giftView());
    gifts_->hear(*chat_, *session_);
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
        .sharing = life_->sharing(),
        .player = *player(),
        .showPage = [this](int index) { itemSelect(index); },
        .changeRoom = [this](const RVRoomConfig& config) { reloadPlayItem(config); },
    });
    connect(chat_.get(), &RoomChat::activityArrived, activities_.get(), &RoomActivities::activityArrived);
    connect(chat_.get(), &RoomChat::signedIn, activities_.get(), &RoomActivities::chatSignedIn);
    connect(giftView(), &MPGiftView::changeNameSeccessReConnect, this, [this] { session_->rejoinChat(); });
    connect(chat_.get(), &RoomChat::giftGiven, this,
            [this](const GiftGiven& gift) { layout_->giftEffects()->addGiftEffect(gift, true); });
    connect(chat_.get(), &RoomChat::lineSaid, this,
            [this](bool own, const QString& content) { layout_->rainKeyword(own, content); });
    connect(chat_.get(), &RoomChat::noticeArrived, noticeStrip(), &RVNotiBrgCtnerView::addBarrage);
    connect(chat_.get(), &RoomChat::giftNoticeArrived, giftNoticeStrip(), &RVGiftBrgCtnView::addBarrage);
    connect(chat_.get(), &RoomChat::mascotsUnlocked, layout_->keyboard()->emojiView(),
            &RVEmojiView::setFnUnlockCode);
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
        layout_->setGiftEffectsShown(!hidden);
        drops_->setLandscapeEggHidden(hidden);
    });

    connect(header()->tabs(), &SegmentBar::tapped, this, &PlayController::itemSelect);
    connect(layout_->pager(), &Pager::scrolled, this, [this] { setNeedsLayout(); });
    connect(layout_->pager(), &Pager::currentChanged, this, [this](int index) {
        if (index == RoomLayout::ChatPage)
            playback_->chatPageMayShow();
        layout_->keyboard()->tapAction();
        layout_->pageShown(index);
        activities_->pageShown(index);
        setNeedsLayout();
    });
    connect(header(), &RVPlayHeader::signBtnClick, this, &PlayController::signBtnClick);
    connect(anchorView(), &VARizoAnchorView::updateFollowState, this, &PlayController::updateFollowState);
    connect(anchorView(), &VARizoAnchorView::videoItemClick, playback_.get(), &RoomPlayback::recordingChosen);
    connect(playback_.get(), &RoomPlayback::backToLiveAsked, this,
            [this] { layout_->pager()->setCurrentIndex(RoomLayout::AnchorPage); });
    connect(playback_.get(), &RoomPlayback::backToLiveTaken, this,
            [this] { layout_->pager()->setCurrentIndex(RoomLayout::ChatPage); });
    layout_->keyboard()->setLineGate(chat_.get());
    connect(layout_->keyboard(), &RVKeyboardView::sendResource, this,
            [this](const QString& text) { chat_->sendBarrageMessage(text); });
}

void PlayController::addPartnerGame() {
    partner_ = std::make_unique<RoomPartnerGame>(*this, *layout_->keyboard()->moreView(), *chat_,
                                                 [this] { return player()->geometry().bottom() + 1; });
    connect(moreMenu_.get(), &RoomMoreMenu::partnerEntryChosen, partner_.get(),
            &RoomPartnerGame::entryChosen);
}

void PlayController::connectRewards() {
    connect(moreMenu_.get(), &RoomMoreMenu::rewardWaiting, layout_->keyboard(),
            &RVKeyboardView::setMoreDotShown);
    connect(chat_.get(), &RoomChat::signedIn, moreMenu_.get(), &RoomMoreMenu::startCountdown);
    drops_ = std::make_unique<RoomRewardDrops>(layout_->rewardDropPlaces(), *session_, *chat_);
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
    if (GuideReadingView::isDue())
        showGuideReading();
    loadRoomInfo();
    RVCdnTool::shared().updateIPes();
    playback_->remindGuestLater();
    life_->follow();
}

void PlayController::viewWillAppear() {
    life_->appeared();
}

void PlayController::viewWillDisappear() {
    life_->disappeared();
}

bool PlayController::supportsOrientation(Orientation orientation) const {
    const Orientation current = Device::shared().orientation();
    // Asked to turn, the room puts its guide away, whether it turns or not.
    if (orientation != current && readingView_)
        readingView_->dispose();
    const RVPlayLiveModel* play = playback_->liveModel();
    if (!play || keyboard()->state() != RVKeyboardView::State::Idle || !giftView()->isHidden() ||
        (changeRoomView_ && changeRoomView_->isShowing()) || VideoShareSheet::isShow() ||
        player()->liveControl()->isGuessShown() || partner_->holdsRotation())
        return orientation == current;
    return orientation == Orientation::Portrait || !play->chatMode;
}

void PlayController::layoutChildren() {
    layout_->arrange(playback_->isChatMode());
    videoAds().placeOver(QRect(player()->mapTo(this, QPoint()), player()->size()));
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
    videoAds().resetOverlay(*player());
    moreMenu_->loadRewards();
    quizzes_->updateGuessStatus();
    session_->loadInfo();
    if (!playback_->liveModel()) {
        player()->setCurrentStyle(VideoPlayer::Style::Live);
        player()->liveControl()->setTitleString(room.title);
    }
    gifts_->loadGifts(room, session_->load());
    layout_->fireworkStrip()->cleanData();
    viewerGuard_.forget();
    if (!room.ID.isEmpty()) {
        layout_->rankView()->guardView()->setRoomId(room.ID);
        viewerGuard_.load(room.ID, session_->load());
    }
    if (const std::optional<RVRoomInfo> known = session_->preloadInfo())
        playback_->playRoom(*known);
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
    if (opensOnAnchorPage(info.ID))
        itemSelect(RoomLayout::AnchorPage);
}

void PlayController::appDidEnterBackground() {
    if (playback_->staysInBackground(videoAds().isShowing()))
        return;
    chat_->stopListening();
    if (!session_->playsInBackground())
        playback_->stop();
}

void PlayController::reloadPlayItem(const RVRoomConfig& config) {
    videoAds().leave();
    session_->enter(config);
    moreMenu_->stopCountdown();
    partner_->roomChanging();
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
    if (session_->standing().followed) {
        RVFansSignController::signIn(*this, *session_, [this] {
            if (layout_->isLandscape())
                return;
            itemSelect(RoomLayout::ChatPage);
            gifts_->controlGiftClick(true);
        });
    } else
        anchorView()->subscribeBtnClicked();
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
    if (index == RoomLayout::ChatPage && !playback_->chatPageMayShow())
        return;
    if (index == RoomLayout::AnchorPage) {
        RVStatTool::trackEvent("gamelive_anchorinfo");
        anchorView()->tbvScrollToTop();
    } else if (index == RoomLayout::ActivityPage)
        RVStatTool::trackEvent("gamelive_activity");
    else if (index == RoomLayout::RankPage)
        RVStatTool::trackEvent("gamelive_rank");
    layout_->pager()->setCurrentIndex(index);
}

void PlayController::showGuideReading() {
    readingView_ = add<GuideReadingView>();
    setNeedsLayout();
}

void PlayController::changeVideoOrChatMode() {
    videoAds().modeChanging();
    const bool chatMode = !playback_->isChatMode();
    playback_->setChatMode(chatMode);
    layout_->keyboard()->moreView()->setChatMode(!chatMode);
    layoutNow();
}

void PlayController::closedControllerWithSuspendShow(bool suspendShow) {
    if (session_->hasLeft())
        return;
    playback_->forgetGuestReminder();
    const std::optional<RoomHandOver> toMiniPlayer = suspendShow ? playback_->handOver() : std::nullopt;
    partner_->roomClosed();
    layout_->bottomLoadViewEnd(true);
    life_->leave(toMiniPlayer);
}

}  // namespace rovane
