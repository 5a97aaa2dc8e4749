#pragma once

#include "Activity/Model/ViewerGuard.h"
#include "MobileRoom/View/PortraitLayout.h"
#include "Platform/Clock.h"
#include "Platform/Owner.h"
#include "Room/Model/RoomSession.h"
#include "Room/View/RoomPageLife.h"
#include "Ui/Page.h"

namespace rovane {

class MPAnchorInfoController;
class PortraitChat;
class PortraitFireworks;
class PortraitMoreMenu;
class RoomRewardDrops;
class PortraitPlayback;
class RoomGifts;

/// The portrait room: a full-screen page for upright broadcasts, through whose list of rooms the viewer
/// swipes up and down. A swipe tears the room down in place and loads the neighbour into the same views,
/// on the same chat connection.
class MPPlayController : public Page {
    Q_OBJECT

public:
    /// A swipe loads its room this long after it, so that a quick run of swipes loads the last room only.
    static constexpr Duration kLoadDelay = 500ms;

    /// `configs` holds at least one room and `index` lies inside it.
    MPPlayController(std::vector<RVRoomConfig> configs, int index);
    ~MPPlayController() override;

    int index() const { return index_; }
    const RVRoomConfig& roomConfig() const { return configs_[size_t(index_)]; }
    /// Null between rooms and until the room's information has come.
    const RVRoomInfo* roomInfo() const { return session_->info(); }
    RoomSession& session() { return *session_; }
    RoomRewardDrops& rewardDrops() { return *eggs_; }
    MPContentView* contentView() const { return layout_->contentView(); }
    MPPlayer* player() const { return layout_->player(); }
    PortraitPlayback& playback() { return *playback_; }
    MPBarrageView* barrageView() const { return layout_->barrageView(); }
    /// The flying comments, which take the chat list's place while the screen is turned.
    MPBarrageRender* renderer() const { return layout_->renderer(); }
    MPGiftView* giftView() const { return layout_->giftView(); }
    MPLikeView* likeView() const { return layout_->likeView(); }
    MPFireworkContainer* fireworkContainer() const { return layout_->fireworkContainer(); }
    MPAnchorHeader* anchorHeader() const { return layout_->anchorHeader(); }
    RVNotiBrgCtnerView* noticeStrip() const { return layout_->noticeStrip(); }
    RVGiftBrgCtnView* giftNoticeStrip() const { return layout_->giftNoticeStrip(); }
    RVKeywordAnimView* keywordAnimateView() const { return layout_->keywordAnimateView(); }
    RoomGifts& gifts() { return *gifts_; }
    RoomVideoAds& videoAds() { return life_->videoAds(); }
    /// Null until the menu is first opened.
    MPMoreView* moreView() const { return layout_->moreView(); }

    /// One swipe: true to the next room, false to the previous one.
    void scrollToNext(bool next);
    /// Leaves the room; with `suspendShow` a playing stream goes on in the mini player.
    void closedControllerWithSuspendShow(bool suspendShow);
    void goBack() override { closedControllerWithSuspendShow(true); }
    /// An upright stream keeps the screen upright; a wide one may turn, and a turned screen may come back.
    bool supportsOrientation(Orientation orientation) const override;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void layoutChildren() override;

private:
    /// Where an upright ad's band begins, for a page of `kDesignWidth` points across.
    static constexpr int kAdBandTop = 128;
    static constexpr int kDesignWidth = 320;

    /// Where the video ad plays: a band upright, the whole page turned.
    QRect adArea() const;
    void connectSession();
    void connectContent();
    /// The room at `index_` becomes the session's; `carried` is what came with the mini player's stream.
    void enterRoom(std::optional<RVRoomInfo> carried = {});
    void loadRoomInfo();
    void roomInfoArrived(const Json& data);
    void resetPreloadView();
    void cleanData();
    void reloadPlay();
    /// Sign-in and sign-out reload the same room at once, on a new connection.
    void reloadForNewViewer();
    void appDidEnterBackground();
    void openVideoButtonClick();
    void controlLandscapeClick();
    void connectPanels();
    void connectFireworks();
    void connectVideoAds();
    /// An ad on a turned screen takes the whole of it.
    void layoutAd(bool portrait);
    /// Shows the asked state at once, and the real one again when the server says no.
    void followClick(bool follow);
    void updateFollowState(bool followed);
    void showAnchorInfo();
    void showRankView();
    int previousIndex() const;
    int nextIndex() const;

    const std::vector<RVRoomConfig> configs_;
    int index_;
    Timer delayedLoad_;
    std::unique_ptr<PortraitLayout> layout_;
    /// The anchor's card while it is shown.
    QPointer<MPAnchorInfoController> anchorInfoController_;
    bool followed_ = false;
    /// The rank page is opened with it.
    ViewerGuard viewerGuard_;
    std::unique_ptr<PortraitPlayback> playback_;
    std::unique_ptr<RoomSession> session_;
    std::unique_ptr<PortraitChat> chat_;
    std::unique_ptr<PortraitFireworks> fireworks_;
    std::unique_ptr<PortraitMoreMenu> moreMenu_;
    std::unique_ptr<RoomRewardDrops> eggs_;
    std::unique_ptr<RoomPageLife> life_;
    std::unique_ptr<RoomGifts> gifts_;
};

}  // namespace rovane
