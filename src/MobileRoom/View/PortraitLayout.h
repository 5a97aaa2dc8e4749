#pragma once

#include "Room/View/RoomRewardDrops.h"
#include "Ui/Animation.h"

#include <QRect>

#include <memory>

namespace rovane {

class Button;
class MPAnchorHeader;
class MPBarrageRender;
class MPBarrageView;
class MPContentView;
class MPFireworkContainer;
class MPFireworkTip;
class MPGiftEffectView;
class MPGiftView;
class MPLikeView;
class MPMoreView;
class MPPlayer;
class MPVistorView;
class Page;
class RVGiftBrgCtnView;
class RVKeywordAnimView;
class RVNotiBrgCtnerView;
class RVSuspendPlayer;

/// The portrait room's views: it builds them over the room's page, places them for an upright or a turned
/// screen, and shows or hides what belongs to a loaded room. It knows nothing of rooms, chat or gifts.
class PortraitLayout {
public:
    /// `carried` is the mini player's stream when it shows the room being entered.
    PortraitLayout(Page& page, std::unique_ptr<RVSuspendPlayer> carried);

    MPContentView* contentView() const { return contentView_; }
    Page& page() const { return page_; }
    MPPlayer* player() const { return player_; }
    MPBarrageView* barrageView() const { return barrageView_; }
    MPBarrageRender* renderer() const { return renderer_; }
    MPGiftEffectView* giftEffects() const { return giftEffects_; }
    MPLikeView* likeView() const { return likeView_; }
    MPGiftView* giftView() const { return giftView_; }
    MPFireworkTip* fireworkTip() const { return fireworkTip_; }
    MPFireworkContainer* fireworkContainer() const { return fireworkContainer_; }
    RVNotiBrgCtnerView* noticeStrip() const { return notiBrgView_; }
    RVGiftBrgCtnView* giftNoticeStrip() const { return giftBrgView_; }
    RVKeywordAnimView* keywordAnimateView() const { return keywordAnimateView_; }
    MPAnchorHeader* anchorHeader() const { return anchorHeader_; }
    MPVistorView* vistorView() const { return vistorView_; }
    Button* rankButton() const { return rankBtn_; }
    Button* closeButton() const { return closeBtn_; }
    /// Shown in audio mode, to bring the picture back.
    Button* openVideoButton() const { return openVideoButton_; }
    /// Null until the menu is first opened.
    MPMoreView* moreView() const { return moreView_; }
    /// The menu, made over the whole page on first use.
    MPMoreView& openMoreView();

    /// Places every view for the page's present size.
    void arrange();
    /// The header narrows without its follow button and widens for it again, in a short animation;
    /// `finished` comes at its end.
    void setFollowed(bool followed, Action finished);
    /// Flying comments take the chat list's place on a turned screen; `loaded` says a room is shown.
    void turn(bool portrait, bool loaded);
    /// The header, the counters and the chat wait for the room's information.
    void showRoomControls(bool shown);
    /// Where the eggs lie: over the current page, at its right, above the chat's input.
    RoomRewardDrops::Places rewardDropPlaces() const;

private:
    void build();
    void placeHeader();
    /// Places the chat, the flying comments, the firework tip, the gift rows and the likes; returns the
    /// chat's frame.
    QRect placeLowerHalf();
    /// `giftRowsTop` is where the gift rows begin when no firework tip lifts them.
    void placeAudio(int giftRowsTop);
    bool isPortrait() const;

    Page& page_;
    MPContentView* contentView_ = nullptr;
    MPPlayer* player_ = nullptr;
    MPBarrageView* barrageView_ = nullptr;
    MPBarrageRender* renderer_ = nullptr;
    MPGiftEffectView* giftEffects_ = nullptr;
    MPLikeView* likeView_ = nullptr;
    MPGiftView* giftView_ = nullptr;
    MPFireworkTip* fireworkTip_ = nullptr;
    MPFireworkContainer* fireworkContainer_ = nullptr;
    RVNotiBrgCtnerView* notiBrgView_ = nullptr;
    RVGiftBrgCtnView* giftBrgView_ = nullptr;
    RVKeywordAnimView* keywordAnimateView_ = nullptr;
    MPAnchorHeader* anchorHeader_ = nullptr;
    MPVistorView* vistorView_ = nullptr;
    Button* rankBtn_ = nullptr;
    Button* closeBtn_ = nullptr;
    Button* openVideoButton_ = nullptr;
    MPMoreView* moreView_ = nullptr;
    double headerWidth_;
    Tween headerResize_{FrameTicker::Cadence::WithPictures};
};

}  // namespace rovane
