#pragma once

#include "Activity/Model/ViewerGuard.h"
#include "Room/Model/RoomSession.h"
#include "Room/View/RoomChat.h"
#include "Room/View/RoomGifts.h"
#include "Room/View/RoomLayout.h"
#include "Room/View/RoomPageLife.h"
#include "Room/View/RoomPlayback.h"
#include "Room/View/RoomRewardDrops.h"
#include "Ui/Page.h"

namespace rovane {

class GuideReadingView;
class RVChangeRoomView;
class RoomActivities;
class RoomCasting;
class RoomMoreMenu;
class RoomPartnerGame;
class RoomQuizzes;
struct RVSuspend;

/// The game room. It builds the player, the tab header and the pages, and leaves each concern to its
/// collaborator: the playback, the chat, the anchor tab with the follow, the mini player.
class PlayController : public Page {
    Q_OBJECT

public:
    /// The room that the application builds at start-up, which requests nothing.
    static constexpr auto kWarmUpRoom = "-1";

    explicit PlayController(const RVRoomConfig& config);
    ~PlayController() override;

    /// Builds the warm-up room once over `root` at full size and takes it away again, so that the first
    /// real room finds its pictures, fonts and layouts ready.
    static void warmUp(View& root);

    const RVRoomConfig& roomConfig() const { return session_->config(); }
    /// Null until the room's information has come.
    const RVRoomInfo* roomInfo() const { return session_->info(); }
    RoomSession& session() { return *session_; }
    VideoPlayer* player() const { return layout_->player(); }
    RoomPlayback& playback() { return *playback_; }
    RoomChat& chat() { return *chat_; }
    MPGiftView* giftView() const { return layout_->giftView(); }
    RVPlayHeader* header() const { return layout_->header(); }
    VARizoAnchorView* anchorView() const { return layout_->anchorView(); }
    RVBarrageView* barrageView() const { return layout_->barrageView(); }
    RVKeywordAnimView* keywordRain() const { return layout_->keywordRain(); }
    MPGiftEffectView* giftEffects() const { return layout_->giftEffects(); }
    RVNotiBrgCtnerView* noticeStrip() const { return layout_->noticeStrip(); }
    RVGiftBrgCtnView* giftNoticeStrip() const { return layout_->giftNoticeStrip(); }
    RVWaitFireworkView* fireworkStrip() const { return layout_->fireworkStrip(); }
    RoomActivities& activities() { return *activities_; }
    RoomPartnerGame& partnerGame() { return *partner_; }
    RoomRewardDrops& rewardDrops() { return *drops_; }
    RVKeyboardView* keyboard() const { return layout_->keyboard(); }
    /// The pages wait under a spinner for the room's information.
    bool isBottomLoading() const { return layout_->isBottomLoading(); }
    RoomQuizzes& quizzes() { return *quizzes_; }
    RoomVideoAds& videoAds() { return life_->videoAds(); }
    /// Null until the viewer first asks for another room.
    RVChangeRoomView* changeRoomView() const { return changeRoomView_; }
    const ViewerGuard& viewerGuard() const { return viewerGuard_; }

    /// Another room in this page, as the change-room panel and web pages ask.
    void reloadPlayItem(const RVRoomConfig& config);
    /// Leaves the room; with `suspendShow` a playing live stream goes on in the mini player.
    void closedControllerWithSuspendShow(bool suspendShow);

    bool supportsOrientation(Orientation orientation) const override;
    void goBack() override { closedControllerWithSuspendShow(true); }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void layoutChildren() override;

private:
    void makePlayer(RVSuspend* carried);
    void addBottom();
    void connectLife();
    void adBack();
    void connectSession();
    void connectPlayer();
    void addPartnerGame();
    void loadRoomInfo();
    /// The slot machine's chances and the tasks' rewards, on the more panel and its button.
    void connectRewards();
    void roomInfoArrived(const Json& data);
    void appDidEnterBackground();
    void updateFollowState(bool followed);
    /// A follower signs in as a fan; anyone else is offered the follow first.
    void signBtnClick();
    void createChangeView();
    void itemSelect(int index);
    /// On the first room ever entered, the rank tab is pointed out.
    void showGuideReading();
    void changeVideoOrChatMode();

    std::unique_ptr<RoomLayout> layout_;
    std::unique_ptr<RoomPlayback> playback_;
    std::unique_ptr<RoomChat> chat_;
    /// After the chat, which it leaves as it goes.
    std::unique_ptr<RoomSession> session_;
    RVChangeRoomView* changeRoomView_ = nullptr;
    QPointer<GuideReadingView> readingView_;
    std::unique_ptr<RoomGifts> gifts_;
    std::unique_ptr<RoomMoreMenu> moreMenu_;
    std::unique_ptr<RoomPartnerGame> partner_;
    std::unique_ptr<RoomRewardDrops> drops_;
    /// After the session and the chat, which it holds; before the collaborators that share its sharing.
    std::unique_ptr<RoomPageLife> life_;
    std::unique_ptr<RoomCasting> casting_;
    std::unique_ptr<RoomActivities> activities_;
    std::unique_ptr<RoomQuizzes> quizzes_;
    ViewerGuard viewerGuard_;
};

}  // namespace rovane
