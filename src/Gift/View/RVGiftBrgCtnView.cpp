#include "Gift/View/RVGiftBrgCtnView.h"

#include "Common/View/Palette.h"
#include "Gift/View/GiftStyles.h"
#include "Records/Text.h"
#include "Ui/Style.h"

namespace rovane {
namespace {

namespace looks = GiftStyles::BannerLine;

constexpr qsizetype kLongestName = 7;

QString shortName(const QString& name) {
    return name.size() > kLongestName ? leadingUnits(name, kLongestName) + "..." : name;
}

TextRun styled(const QString& text, const QColor& color) {
    return {text, color, Fonts::of(GiftStyles::giftBanner), {}};
}

}  // namespace

RVGiftBarrage::RVGiftBarrage() {
    setTouchPolicy(TouchPolicy::Ignores);
    contentLb_->setAlignment(Qt::AlignCenter);
    contentLb_->setMaxLines(1);
}

void RVGiftBarrage::setModel(RVNotiModel model) {
    model.from = shortName(model.from);
    model.target = shortName(model.target);
    model_ = model;
    contentLb_->setStyledText(
        {styled("  " + model.from, GiftStyles::giftName), styled(model.action, Colors::textOnDark),
         styled(model.target, GiftStyles::giftName), styled(model.desc, Colors::textOnDark)});
}

void RVGiftBarrage::run(int distance) {
    crossing_.start({.duration = kCrossing,
                     .easing = QEasingCurve::Linear,
                     .step =
                         [this, distance](double progress) {
                             setTranslation({-qRound(progress * distance), 0});
                         },
                     .finished = [this] { dispose(); }});
}

void RVGiftBarrage::layoutChildren() {
    // The icon stands out 5 points left of the background, inside the banner's frame.
    place(bgImg_).left(looks::iconOverhang).right(0).height(height()).centerY(-3);
    place(leftImg_).size(40, 40).left(0).centerY();
    place(contentLb_).rightOf(leftImg_, 2).right(0).fillHeight();
}

RVGiftBrgCtnView::RVGiftBrgCtnView() {
    setTouchPolicy(TouchPolicy::Ignores);
}

RVNotiModel RVGiftBrgCtnView::noticeOfGift(const GiftGiven& gift) {
    return {.notiType = RVNotiModel::Kind::FromActionTarget,
            .from = gift.nickname,
            .action = " 赠送 ",
            .target = gift.anchorName,
            .desc = QString("%1 x %2").arg(" 大宝剑 ", QString::number(gift.count))};
}

void RVGiftBrgCtnView::addBarrage(const RVNotiModel& notice) {
    if (brgPool_.size() == kMostWaiting)
        brgPool_.pop_front();
    brgPool_.push_back(notice);
    if (timer_.isActive())
        return;
    timer_.startRepeating(kInterval, [this] { showCacheBrg(); });
    timer_.fireNow();
}

void RVGiftBrgCtnView::showCacheBrg() {
    if (brgPool_.empty())
        return timer_.stop();
    dispatchBrg(brgPool_.front());
    brgPool_.pop_front();
}

void RVGiftBrgCtnView::dispatchBrg(const RVNotiModel& notice) {
    auto* banner = add<RVGiftBarrage>();
    banner->setFrame({width() - looks::iconOverhang, (height() - RVGiftBarrage::kSize.height()) / 2,
                      RVGiftBarrage::kSize.width() + looks::iconOverhang, RVGiftBarrage::kSize.height()});
    banner->setModel(notice);
    banner->show();
    banner->run(RVGiftBarrage::kSize.width() + width());
}

}  // namespace rovane
