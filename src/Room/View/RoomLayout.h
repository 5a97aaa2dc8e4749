#pragma once

#include "Room/View/RoomRewardDrops.h"

#include <QString>

#include <memory>

namespace rovane {

class GuideReadingView;
class MPGiftEffectView;
class MPGiftView;
class Page;
class Pager;
class RVBarrageFireworks;
class RVBarrageView;
class RVGiftBrgCtnView;
class RVKeyboardView;
class RVKeywordAnimView;
class RVNotiBrgCtnerView;
class RVPlayHeader;
class RVSuspendPlayer;
class RVWaitFireworkView;
class VARizoAnchorView;
class VARizoRankView;
class VideoPlayer;
class View;
struct VideoPlayerConfig;

/// The game room's views: it builds them over the room's page and places them. Upright, the player lies
/// over the tab header, the anchor, chat and rank pages and the input bar that travels with the chat page;
/// turned, the player fills the screen with the notices over it. It knows nothing of rooms or chat.
class RoomLayout {
public:
    /// The pages, in the order of the header's tabs.
    enum PageIndex { AnchorPage = 0, ChatPage = 1, ActivityPage = 2, RankPage = 3 };

    /// `carried` is the mini player's stream when it shows the room being entered.
    RoomLayout(Page& page, std::unique_ptr<RVSuspendPlayer> carried, const VideoPlayerConfig& config);
    ~RoomLayout();

    VideoPlayer* player() const { return player_; }
    RVPlayHeader* header() const { return playHeader_; }
    Pager* pager() const { return scrollView_; }
    VARizoAnchorView* anchorView() const { return liveAnchorView_; }
    RVBarrageView* barrageView() const { return barrageView_; }
    /// The fireworks lit in the room: their strip over the chat list, the explosions and the rewards.
    RVBarrageFireworks& fireworks() const { return *fireworks_; }
    RVWaitFireworkView* fireworkStrip() const { return fireworkStrip_; }
    VARizoRankView* rankView() const { return liveRankView_; }
    /// The activity tab's page, which holds the activity's web page once the room has made it.
    View* activityPage() const { return activityPage_; }
    RVKeyboardView* keyboard() const { return keyBoard_; }
    RVKeywordAnimView* keywordRain() const { return keywordAnmView_; }
    MPGiftEffectView* giftEffects() const { return giftEffects_; }
    RVNotiBrgCtnerView* noticeStrip() const { return notiBrgView_; }
    RVGiftBrgCtnView* giftNoticeStrip() const { return giftBrgView_; }
    MPGiftView* giftView() const { return giftView_; }
    bool isLandscape() const;
    /// The viewer may switch the gift effects and the keyword rain off. Both go off over the chat page
    /// only, not over the anchor's card or the ranks, and the keywords rain upright only.
    void setGiftEffectsShown(bool shown);
    void rainKeyword(bool own, const QString& content);
    /// The pager came to rest on `index`.
    void pageShown(int index);

    /// Places every view for the page's present size; in chat mode the upright player is only a strip.
    void arrange(bool chatMode);
    /// Points the first-entry guide at the rank tab, over the whole page.
    void placeGuide(GuideReadingView& guide);
    /// Lays the activity's banner over the top of the chat list from now on.
    void placeBanner(View* banner);
    /// The player's controls take the turned screen's form.
    void turn(bool landscape);
    /// Covers the pages with a spinner while the room's information loads.
    void bottomLoadViewStart();
    /// Takes the spinner away, at once or fading while the pages fill.
    void bottomLoadViewEnd(bool now);
    bool isBottomLoading() const { return bottomLoading_; }
    /// Where the eggs and envelopes lie: over the chat upright, over the player turned.
    RoomRewardDrops::Places rewardDropPlaces() const;

private:
    static QRect rewardDropFrame(const RewardDropView& view, RoomRewardDrops::Side side, QSize parent);
    void placeUpright(bool chatMode);

    Page& page_;
    /// Behind the status bar, over the player.
    View* statusBackground_ = nullptr;
    VideoPlayer* player_ = nullptr;
    /// Over the landscape video.
    RVNotiBrgCtnerView* notiBrgView_ = nullptr;
    /// Under it, the super gifts of the platform.
    RVGiftBrgCtnView* giftBrgView_ = nullptr;
    RVPlayHeader* playHeader_ = nullptr;
    Pager* scrollView_ = nullptr;
    VARizoAnchorView* liveAnchorView_ = nullptr;
    RVBarrageView* barrageView_ = nullptr;
    /// At the top of the chat list.
    RVWaitFireworkView* fireworkStrip_ = nullptr;
    std::unique_ptr<RVBarrageFireworks> fireworks_;
    View* activityPage_ = nullptr;
    View* banner_ = nullptr;
    VARizoRankView* liveRankView_ = nullptr;
    RVKeyboardView* keyBoard_ = nullptr;
    /// Over the pages while the chat bar is in use.
    View* keyBoardMask_ = nullptr;
    /// Over the chat page in portrait.
    RVKeywordAnimView* keywordAnmView_ = nullptr;
    MPGiftEffectView* giftEffects_ = nullptr;
    MPGiftView* giftView_ = nullptr;
    /// Over the pages, made the first time the room loads.
    View* btmIndicator_ = nullptr;
    bool bottomLoading_ = false;
    bool giftEffectsShown_ = true;
};

}  // namespace rovane
