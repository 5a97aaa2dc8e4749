#include "Room/View/RoomLayout.h"

#include "Activity/View/RVBonusView.h"
#include "Activity/View/RVGoldEggView.h"
#include "Chat/View/ChatListView.h"
#include "Chat/View/RVKeyboardView.h"
#include "Chat/View/RVKeywordAnimView.h"
#include "Chat/View/RVNotiBrgCtnerView.h"
#include "Gift/View/MPGiftEffectView.h"
#include "Gift/View/MPGiftView.h"
#include "Gift/View/RVBarrageFireworks.h"
#include "Gift/View/RVGiftBrgCtnView.h"
#include "Player/View/VideoPlayer.h"
#include "Room/View/GuideReadingView.h"
#include "Room/View/RVPlayHeader.h"
#include "Room/View/RoomStyles.h"
#include "Room/View/VARizoAnchorView.h"
#include "Room/View/VARizoRankView.h"
#include "Ui/Page.h"
#include "Ui/Pager.h"
#include "Ui/Spinner.h"

namespace rovane {
namespace {

namespace looks = RoomStyles::Layout;

/// Long enough for the pages to fill while the spinner over them fades.
constexpr Duration kBottomLoadLinger = 500ms;

/// A page whose views fill it.
class FilledPage : public View {
public:
    using View::View;

protected:
    void layoutChildren() override {
        for (View* child : findChildren<View*>(Qt::FindDirectChildrenOnly))
            place(child).fill();
    }
};

/// A white cover with a spinner in its middle.
class RVLoadingIndicatorView : public View {
public:
    RVLoadingIndicatorView() : View(Colors::surface) {}

protected:
    void layoutChildren() override {
        const QSize side = spinner_->sizeHint();
        place(spinner_).size(side.width(), side.height()).center();
    }

private:
    Spinner* spinner_ = add<Spinner>();
};

int portraitPlayerHeight(bool chatMode) {
    return Metrics::screenShortSide * (chatMode ? 70 : 180) / 320;
}

}  // namespace

RoomLayout::RoomLayout(Page& page, std::unique_ptr<RVSuspendPlayer> carried, const VideoPlayerConfig& config)
    : page_(page) {
    statusBackground_ = page_.add<View>(Colors::videoGround);
    player_ = carried ? page_.add<VideoPlayer>(std::move(carried), config) : page_.add<VideoPlayer>(config);
    notiBrgView_ = player_->gestureView()->add<RVNotiBrgCtnerView>();
    notiBrgView_->setTouchPolicy(View::TouchPolicy::Ignores);
    giftBrgView_ = player_->gestureView()->add<RVGiftBrgCtnView>();
    giftBrgView_->setTouchPolicy(View::TouchPolicy::Ignores);
    playHeader_ = page_.add<RVPlayHeader>(QStringList{"主播", "聊天", "活动", "排行榜"});
    scrollView_ = page_.add<Pager>();
    liveAnchorView_ = scrollView_->addPage<VARizoAnchorView>();
    barrageView_ = scrollView_->addPage<RVBarrageView>();
    activityPage_ = scrollView_->addPage<FilledPage>(RoomStyles::activityGround);
    liveRankView_ = scrollView_->addPage<VARizoRankView>();
    fireworkStrip_ = barrageView_->add<RVWaitFireworkView>();
    barrageView_->keepClearOf(fireworkStrip_);
    // Turned, an explosion goes off over the whole video.
    fireworks_ = std::make_unique<RVBarrageFireworks>(barrageView_, [this](const RVFireWorkModel& firework) {
        View* overlays = player_->gestureView();
        auto* explosion = overlays->add<RVFireworkView>();
        explosion->setFrame(overlays->rect());
        QObject::connect(explosion, &RVFireworkView::finished, &page_,
                         [this](const RVFireWorkModel& done) { fireworks_->didFireworkFinishExplode(done); });
        explosion->startFirework(firework);
        explosion->show();
    });
    fireworks_->setWaitFireworkView(fireworkStrip_);
    // The room decides whether a tapped tab's page may show (the chat page, while a recording plays).
    playHeader_->tabs()->follow(scrollView_);
    scrollView_->setCurrentIndex(ChatPage);
    // While the chat bar is in use, a touch on the pages puts it away instead of reaching them.
    keyBoardMask_ = page_.add<View>();
    keyBoardMask_->hide();
    keyBoard_ = page_.add<RVKeyboardView>();
    keyBoardMask_->onTap([keyboard = keyBoard_] { keyboard->tapAction(); });
    QObject::connect(keyBoard_, &RVKeyboardView::keyboardStateDidChanged, keyBoardMask_,
                     [mask = keyBoardMask_](RVKeyboardView::State state) {
                         mask->setVisible(state != RVKeyboardView::State::Idle);
                     });
    keywordAnmView_ = page_.add<RVKeywordAnimView>();
    giftEffects_ = page_.add<MPGiftEffectView>();
    giftView_ = page_.add<MPGiftView>(GiftColorOption::light(true));
}

RoomLayout::~RoomLayout() = default;

bool RoomLayout::isLandscape() const {
    return page_.width() > page_.height();
}

void RoomLayout::setGiftEffectsShown(bool shown) {
    giftEffectsShown_ = shown;
    giftEffects_->setVisible(shown);
}

void RoomLayout::rainKeyword(bool own, const QString& content) {
    if (giftEffectsShown_ && !isLandscape() && scrollView_->currentIndex() == ChatPage)
        keywordAnmView_->showAnm(own, content);
}

void RoomLayout::pageShown(int index) {
    giftEffects_->setVisible(giftEffectsShown_ && index == ChatPage);
}

void RoomLayout::turn(bool landscape) {
    player_->liveControl()->setFullScreen(landscape);
    page_.setNeedsLayout();
}

void RoomLayout::bottomLoadViewStart() {
    if (!btmIndicator_) {
        btmIndicator_ = page_.add<RVLoadingIndicatorView>();
        // Over the pages, and under the input bar and whatever opens from it.
        btmIndicator_->stackUnder(keyBoard_);
    }
    btmIndicator_->stopAnimations();
    btmIndicator_->setOpacity(1);
    bottomLoading_ = true;
    page_.setNeedsLayout();
}

void RoomLayout::bottomLoadViewEnd(bool now) {
    if (!btmIndicator_ || !bottomLoading_)
        return;
    const auto end = [this] {
        bottomLoading_ = false;
        btmIndicator_->hide();
        btmIndicator_->setOpacity(1);
    };
    if (now) {
        btmIndicator_->stopAnimations();
        return end();
    }
    btmIndicator_->fadeTo(0, kBottomLoadLinger, end);
}

void RoomLayout::arrange(bool chatMode) {
    const bool upright = !isLandscape();
    place(statusBackground_).fillWidth().top(0).height(looks::playerTop);
    for (View* below : std::initializer_list<View*>{playHeader_, scrollView_, keyBoard_})
        below->setVisible(upright);
    if (btmIndicator_)
        btmIndicator_->setVisible(upright && bottomLoading_);
    place(giftView_).fill();
    keywordAnmView_->setVisible(upright && scrollView_->currentIndex() == ChatPage);
    notiBrgView_->setVisible(!upright);
    giftBrgView_->setVisible(!upright);
    if (upright)
        return placeUpright(chatMode);
    place(player_).fill();
    // The overlays' view lies over the whole landscape player.
    notiBrgView_->setGeometry(0, looks::noticeTop, page_.width(), RoomStyles::noticeHeight);
    giftBrgView_->setGeometry(0, looks::noticeTop + RoomStyles::noticeHeight, page_.width(),
                              RoomStyles::noticeHeight);
    place(giftEffects_).fillWidth().top(0).height(looks::giftEffectsHeight);
}

void RoomLayout::placeUpright(bool chatMode) {
    place(player_).fillWidth().top(looks::playerTop).height(portraitPlayerHeight(chatMode));
    place(giftEffects_).fillWidth().bottom(looks::giftEffectsBottom).height(looks::giftEffectsHeight);
    place(playHeader_).fillWidth().below(player_).height(RVPlayHeader::kHeight);
    // The keywords rain over what lies below the picture, and leave the picture clear.
    place(keywordAnmView_).fillWidth().below(player_).bottom(0);
    place(scrollView_).fillWidth().below(playHeader_).bottom(RVKeyboardView::kBarHeight);
    place(keyBoardMask_).cover(scrollView_);
    if (btmIndicator_)
        place(btmIndicator_).cover(scrollView_);
    // Both head the chat list: the waiting fireworks come under the activity's banner, not behind it.
    const int stripTop = banner_ ? looks::bannerHeight : 0;
    fireworkStrip_->setGeometry(0, stripTop, page_.width(), looks::fireworkStripHeight);
    if (banner_)
        banner_->setGeometry(0, 0, page_.width(), looks::bannerHeight);
    // The input bar travels with the chat page.
    const int width = page_.width();
    const int chatPageLeft = qRound((static_cast<double>(ChatPage) - scrollView_->position()) * width);
    place(keyBoard_)
        .left(chatPageLeft)
        .width(width)
        .top(page_.height() - RVKeyboardView::kBarHeight)
        .height(RVKeyboardView::kHeight);
}

void RoomLayout::placeBanner(View* banner) {
    banner_ = banner;
    barrageView_->keepClearOf(banner);
    page_.setNeedsLayout();
}

void RoomLayout::placeGuide(GuideReadingView& guide) {
    const QRect tabs = playHeader_->tabs()->geometry().translated(playHeader_->pos());
    // The rank tab is the last of the header's tabs.
    const double tabWidth = tabs.width() / double(RankPage + 1);
    guide.setRankTab(
        QRectF(tabs.left() + int(RankPage) * tabWidth, tabs.top(), tabWidth, RVPlayHeader::kHeight - 1));
    place(&guide).fill();
}

RoomRewardDrops::Places RoomLayout::rewardDropPlaces() const {
    return {.upright = barrageView_,
            .landscape = player_->gestureView(),
            .envelopes = true,
            .frame = &RoomLayout::rewardDropFrame};
}

QRect RoomLayout::rewardDropFrame(const RewardDropView& view, RoomRewardDrops::Side side, QSize parent) {
    if (dynamic_cast<const RVBonusView*>(&view)) {
        return {QPoint(looks::envelopeLeft,
                       parent.height() - looks::envelopeAboveBottom - RVBonusView::kSize.height()),
                RVBonusView::kSize};
    }
    const QSize size = RVGoldEggView::kSize;
    const int left = parent.width() - looks::eggRight - size.width();
    if (side == RoomRewardDrops::Side::Upright)
        return {QPoint(left, (parent.height() - size.height()) / 2), size};
    // A little below the middle of the turned screen, clear of the player's controls.
    const double below = std::min(parent.width(), parent.height()) * 35.0 / 320.0;
    return {QPoint(left, int(parent.height() / 2.0 + below - size.height() / 2.0)), size};
}

}  // namespace rovane
