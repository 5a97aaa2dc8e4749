#pragma once

#include "Platform/Clock.h"
#include "Platform/Owner.h"
#include "Room/Model/RVRoomInfo.h"
#include "Ui/Page.h"

namespace rovane {

class Button;
class MPAnchorHeader;
class MPAnchorInfoController;
class MPBarrageView;
class MPFireworkContainer;
class MPFireworkTip;
class MPContentView;
class MPGiftEffectView;
class MPGiftView;
class MPLikeView;
class MPMoreView;
class MPPlayer;
class MPVistorView;
class PortraitChat;
class PortraitPlayback;
class Popup;
class RoomGifts;
class RVGiftBrgCtnView;
class RVKeywordAnimView;
class RVNotiBrgCtnerView;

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
    const RVRoomInfo* roomInfo() const { return roomInfo_ ? &*roomInfo_ : nullptr; }
    MPContentView* contentView() const { return contentView_; }
    MPPlayer* player() const { return player_; }
    PortraitPlayback& playback() { return *playback_; }
    MPBarrageView* barrageView() const { return barrageView_; }
    MPGiftView* giftView() const { return giftView_; }
    MPLikeView* likeView() const { return likeView_; }
    MPFireworkContainer* fireworkContainer() const { return fireworkContainer_; }
    MPAnchorHeader* anchorHeader() const { return anchorHeader_; }
    RVNotiBrgCtnerView* noticeStrip() const { return notiBrgView_; }
    RVGiftBrgCtnView* giftNoticeStrip() const { return giftBrgView_; }
    RVKeywordAnimView* keywordAnimateView() const { return keywordAnimateView_; }
    RoomGifts& gifts() { return *gifts_; }
    /// Null until the menu is first opened.
    MPMoreView* moreView() const { return moreView_; }

    /// One swipe: true to the next room, false to the previous one.
    void scrollToNext(bool next);
    /// Leaves the room; with `suspendShow` a playing stream goes on in the mini player.
    void closedControllerWithSuspendShow(bool suspendShow);
    void goBack() override { closedControllerWithSuspendShow(true); }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void layoutChildren() override;

private:
    void buildScreen();
    void connectContent();
    void observe();
    void resetConfig();
    void loadRoomInfo();
    void loadSignedInState();
    void preloadVideoByConfig();
    void roomInfoArrived(const Json& data);
    void resetPreloadView();
    void showControlWhenloaded(bool hide);
    void cleanData();
    void reloadPlay();
    /// Sign-in and sign-out reload the same room at once, on a new connection.
    void reloadForNewViewer();
    void appDidEnterBackground();
    void openVideoButtonClick();
    void connectPanels();
    void connectFireworks();
    /// Shows the asked state at once, and the real one again when the server says no.
    void followClick(bool follow);
    void updateFollowState(bool followed);
    void showAnchorInfo();
    void anchorInfoFansSign();
    void fansSignDone(const QString& coins);
    void showRankView();
    void bottomBarMoreClick();
    void clickMPMoreType(int entry);
    void showBlockUserList();
    bool isRoomAvailable(const QString& roomId);
    void destroy();
    int previousIndex() const;
    int nextIndex() const;

    const std::vector<RVRoomConfig> configs_;
    int index_;
    std::optional<RVRoomInfo> roomInfo_;
    /// Reset with every room: replies asked for an earlier room go nowhere.
    Lifetime roomLoad_;
    Timer delayedLoad_;
    bool fansSigned_ = false;
    bool left_ = false;
    MPContentView* contentView_ = nullptr;
    MPPlayer* player_ = nullptr;
    MPBarrageView* barrageView_ = nullptr;
    MPGiftEffectView* giftEffects_ = nullptr;
    MPLikeView* likeView_ = nullptr;
    MPGiftView* giftView_ = nullptr;
    MPFireworkTip* fireworkTip_ = nullptr;
    MPFireworkContainer* fireworkContainer_ = nullptr;
    RVNotiBrgCtnerView* notiBrgView_ = nullptr;
    RVGiftBrgCtnView* giftBrgView_ = nullptr;
    RVKeywordAnimView* keywordAnimateView_ = nullptr;
    /// The anchor's card while it is shown.
    QPointer<MPAnchorInfoController> anchorInfoController_;
    /// The firework reward card while it is open; rewards that come meanwhile are not shown.
    QPointer<Popup> dlogView_;
    Button* closeBtn_ = nullptr;
    MPAnchorHeader* anchorHeader_ = nullptr;
    MPVistorView* vistorView_ = nullptr;
    Button* rankBtn_ = nullptr;
    MPMoreView* moreView_ = nullptr;
    bool followed_ = false;
    /// Shown in audio mode, to bring the picture back.
    Button* openVideoButton_ = nullptr;
    std::unique_ptr<PortraitPlayback> playback_;
    std::unique_ptr<PortraitChat> chat_;
    std::unique_ptr<RoomGifts> gifts_;
};

}  // namespace rovane
