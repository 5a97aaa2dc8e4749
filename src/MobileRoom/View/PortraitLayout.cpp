#include "MobileRoom/View/PortraitLayout.h"

#include "Activity/View/RVGoldEggView.h"
#include "Chat/View/ChatListView.h"
#include "Chat/View/MPBarrageRender.h"
#include "Chat/View/RVKeywordAnimView.h"
#include "Chat/View/RVNotiBrgCtnerView.h"
#include "Gift/View/FireworkExplosion.h"
#include "Gift/View/FireworkViews.h"
#include "Gift/View/MPGiftEffectView.h"
#include "Gift/View/MPGiftView.h"
#include "Gift/View/MPLikeView.h"
#include "Gift/View/RVGiftBrgCtnView.h"
#include "MobileRoom/View/MPBottomBar.h"
#include "MobileRoom/View/MPContentView.h"
#include "MobileRoom/View/MobileRoomStyles.h"
#include "Player/View/MPPlayer.h"
#include "Room/View/Portrait/MPAnchorHeader.h"
#include "Room/View/Portrait/MPMoreView.h"
#include "Room/View/Portrait/MPReadingView.h"
#include "Room/View/Portrait/MPVistorView.h"
#include "Room/View/RoomStyles.h"
#include "Ui/Button.h"
#include "Ui/Page.h"
#include "Ui/Screen.h"

namespace rovane {
namespace {

namespace looks = MobileRoomStyles::Layout;

/// How long the header takes to narrow or widen when the viewer follows or stops following.
constexpr Duration kHeaderResizeDuration = 500ms;

/// The part of an upright screen below a 16:9 band that starts at 0.4 of the width, above the bottom bar.
int heightOfChatView() {
    const int shortSide = Metrics::screenShortSide;
    return Metrics::screenLongSide - (shortSide * 128 / 320 + shortSide * 9 / 16 + looks::chatBottom);
}

}  // namespace

PortraitLayout::PortraitLayout(Page& page, std::unique_ptr<RVSuspendPlayer> carried)
    : page_(page), headerWidth_(MPAnchorHeader::kWidthWithFocus) {
    build();
    player_ = contentView_->playerView()->add<MPPlayer>(std::move(carried));
    fireworkContainer_ = contentView_->playerView()->add<MPFireworkContainer>();
}

void PortraitLayout::build() {
    contentView_ = page_.add<MPContentView>();
    View* gestures = contentView_->gestureOverlay();
    barrageView_ = contentView_->overlay()->add<MPBarrageView>();
    barrageView_->lower();
    renderer_ = gestures->add<MPBarrageRender>();
    renderer_->hide();
    giftEffects_ = gestures->add<MPGiftEffectView>();
    likeView_ = gestures->add<MPLikeView>();
    keywordAnimateView_ = gestures->add<RVKeywordAnimView>();
    View* current = contentView_->currentView();
    // What is laid out against the overlay slides away with it when the screen is cleared; the close
    // button stays.
    View* overlay = contentView_->overlay();
    notiBrgView_ = overlay->add<RVNotiBrgCtnerView>();
    giftBrgView_ = overlay->add<RVGiftBrgCtnView>();
    anchorHeader_ = overlay->add<MPAnchorHeader>();
    rankBtn_ = overlay->add<Button>(Icon{"ic_yulezhibojian_paihangbang_normal", "粉丝榜"});
    rankBtn_->setPicture("ic_yulezhibojian_paihangbang_pressed", Button::Pressed);
    vistorView_ = overlay->add<MPVistorView>();
    fireworkTip_ = overlay->add<MPFireworkTip>();
    QObject::connect(fireworkTip_, &MPFireworkTip::placementChanged, &page_,
                     [&page = page_] { page.setNeedsLayout(); });
    closeBtn_ = current->add<Button>(Icon{"ic_live_close", "关闭直播间"});
    openVideoButton_ = current->add<Button>("打开画面", MobileRoomStyles::openVideo);
    openVideoButton_->setTitleColor(Colors::textOnDark, Button::Pressed);
    openVideoButton_->setFill(MobileRoomStyles::openVideoBlue, Button::Pressed);
    openVideoButton_->setBorder(MobileRoomStyles::openVideoBlue, 1);
    openVideoButton_->setCornerRadius(looks::openVideoCorner);
    openVideoButton_->hide();
    if (MPReadingView::shouldShowReading())
        current->add<MPReadingView>()->setFrame(QRect(QPoint(), Screen::current().size()));
    giftView_ = page_.add<MPGiftView>(GiftColorOption::light(false));
}

MPMoreView& PortraitLayout::openMoreView() {
    if (!moreView_) {
        moreView_ = page_.add<MPMoreView>();
        moreView_->setFrame(page_.rect());
    }
    return *moreView_;
}

bool PortraitLayout::isPortrait() const {
    return page_.width() <= page_.height();
}

void PortraitLayout::arrange() {
    // The room's views lie in the content layer's page, which is as large as the room's page.
    for (View* layer : std::initializer_list<View*>{contentView_, giftView_, player_, fireworkContainer_,
                                                    keywordAnimateView_, moreView_}) {
        if (layer)
            layer->setFrame(page_.rect());
    }
    placeHeader();
    const QRect chat = placeLowerHalf();
    placeAudio(chat.top() - looks::giftEffectsGap - MPGiftEffectView::rowsHeight());
}

void PortraitLayout::setFollowed(bool followed, Action finished) {
    const double from = headerWidth_;
    const double to = followed ? MPAnchorHeader::kWidthWithoutFocus : MPAnchorHeader::kWidthWithFocus;
    headerResize_.start({.duration = kHeaderResizeDuration,
                         .easing = QEasingCurve::InOutQuad,
                         .step =
                             [this, from, to](double progress) {
                                 headerWidth_ = from + (to - from) * progress;
                                 placeHeader();
                             },
                         .finished = std::move(finished)});
}

void PortraitLayout::placeHeader() {
    const int width = page_.width();
    const int headerWidth = qRound(headerWidth_);
    anchorHeader_->setFrame({looks::headerLeft, looks::headerTop, headerWidth, MPAnchorHeader::kHeight});
    rankBtn_->setFrame(QRect({looks::headerLeft, looks::headerTop + MPAnchorHeader::kHeight + looks::rankGap},
                             looks::rankSize));
    const int vistorLeft = looks::headerLeft + headerWidth + looks::vistorGap;
    vistorView_->setFrame({vistorLeft,
                           looks::headerTop + (MPAnchorHeader::kHeight - MPVistorView::kHeight) / 2,
                           width - looks::vistorRight - vistorLeft, MPVistorView::kHeight});
    closeBtn_->setFrame({width - RoomStyles::closeSide,
                         looks::headerTop + (looks::headerHeight - RoomStyles::closeSide) / 2,
                         RoomStyles::closeSide, RoomStyles::closeSide});
    notiBrgView_->setFrame({0, looks::noticeTop, width, RoomStyles::noticeHeight});
    giftBrgView_->setFrame({0, looks::noticeTop, width, RoomStyles::noticeHeight});
}

QRect PortraitLayout::placeLowerHalf() {
    const int width = page_.width();
    const int height = page_.height();
    const int shortSide = std::min(width, height);
    const int chatHeight = isPortrait() ? heightOfChatView() : looks::turnedChatHeight;
    const QRect chat(looks::chatLeft, height - looks::chatBottom - chatHeight,
                     shortSide - looks::chatRightGap, chatHeight);
    barrageView_->setFrame(chat);
    renderer_->setFrame({0, height - looks::flyingBottom - looks::flyingHeight, width, looks::flyingHeight});
    const int tipWidth = fireworkTip_->preferredWidth();
    const QRect tip(width - looks::fireworkTipRight - tipWidth,
                    chat.top() - looks::fireworkTipGap - looks::fireworkTipHeight, tipWidth,
                    looks::fireworkTipHeight);
    fireworkTip_->setFrame(tip);
    // While a firework waits, the gift rows rise above its tip rather than run under it.
    const int giftRowsEnd = (fireworkTip_->isHidden() ? chat.top() : tip.top()) - looks::giftEffectsGap;
    giftEffects_->setFrame({0, 0, width, giftRowsEnd});
    const int likeHeight = shortSide * 220 / 320;
    likeView_->setFrame(
        {width - looks::likeWidth, height - looks::likeBottom - likeHeight, looks::likeWidth, likeHeight});
    return chat;
}

void PortraitLayout::placeAudio(int giftRowsTop) {
    // Upright, the chat and the gift rows fill the lower half: the audio picture and its button keep to
    // the space between the rank button and the gift rows, the button below the picture.
    const bool portrait = isPortrait();
    const QRect area = portrait
                           ? QRect(QPoint(0, rankBtn_->frame().bottom()), QPoint(page_.width(), giftRowsTop))
                           : page_.rect();
    const int pictureRise = portrait ? looks::openVideoBelowCentre / 2 : 0;
    player_->playerView()->setAudioArea(portrait ? std::optional(area.translated(0, -pictureRise))
                                                 : std::nullopt);
    openVideoButton_->setFrame(QRect(QPoint(), looks::openVideoSize)
                                   .translated(area.center().x() - looks::openVideoSize.width() / 2,
                                               area.center().y() - pictureRise + looks::openVideoBelowCentre -
                                                   looks::openVideoSize.height() / 2));
}

void PortraitLayout::turn(bool portrait, bool loaded) {
    giftView_->showPortrait(portrait);
    renderer_->setVisible(!portrait);
    if (portrait)
        renderer_->stop();
    else
        renderer_->start();
    barrageView_->setHidden(!portrait || !loaded);
    // A rain that is falling goes out of sight on a turned screen, and none starts there.
    keywordAnimateView_->setVisible(portrait && keywordAnimateView_->isShowing());
    contentView_->bottomBar()->showLandscape(!portrait);
    contentView_->updateLayout(portrait);
    page_.setNeedsLayout();
}

void PortraitLayout::showRoomControls(bool shown) {
    for (View* control : std::initializer_list<View*>{vistorView_, rankBtn_, anchorHeader_, likeView_})
        control->setVisible(shown);
    contentView_->bottomBar()->setVisible(shown);
    barrageView_->setVisible(shown && isPortrait());
}

RoomRewardDrops::Places PortraitLayout::rewardDropPlaces() const {
    const auto frame = [](const RewardDropView&, RoomRewardDrops::Side, QSize page) {
        const QSize size = RVGoldEggView::kSize;
        return QRect(QPoint(page.width() - looks::eggRight - size.width(),
                            page.height() - looks::eggAboveBottom - size.height()),
                     size);
    };
    return {.upright = contentView_->currentView(), .frame = frame};
}

}  // namespace rovane
