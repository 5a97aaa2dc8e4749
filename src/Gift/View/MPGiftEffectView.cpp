#include "Gift/View/MPGiftEffectView.h"

#include "Chat/View/MPBarrageRender.h"
#include "Common/View/Palette.h"
#include "Common/View/WebImageView.h"
#include "Gift/Model/RVGiftModel.h"
#include "Gift/View/GiftStyles.h"
#include "Ui/Pictures.h"
#include "User/Model/RVUserLevelTool.h"

#include <QPainter>

namespace rovane {
namespace {

namespace looks = GiftStyles::Effects;

constexpr int kHighestShown = 9999;
constexpr Duration kEnter = 200ms;
constexpr Duration kLeave = 100ms;
constexpr Duration kFirstBounceDelay = 200ms;
/// Counts from the chat are taken up to this, so that totals and combos cannot overflow.
constexpr qint64 kHighestCount = 1'000'000;
/// Kinds of gift that never get a row.
constexpr qint64 kRowlessKinds[] = {1, 3};

}  // namespace

void MPBaseEffectView::showWithAnimate(Action completion) {
    setTranslation({looks::enterFrom - looks::rowLeft, translation().y()});
    slideTo({0, translation().y()}, kEnter, std::move(completion));
}

void MPBaseEffectView::hideWithAnimate(Action completion) {
    slideTo({0, translation().y() - height()}, kLeave);
    fadeTo(0, kLeave, [this, completion = std::move(completion)] {
        hide();
        if (completion)
            completion();
    });
}

void MPGiftComboView::changeNumber(qint64 number) {
    if (number < 1)
        return;
    number_ = std::min<qint64>(number, kHighestShown);
    update();
}

void MPGiftComboView::paint(QPainter& painter) {
    if (number_ < 1)
        return;
    const QString digits = QString::number(number_);
    const auto draw = [&](const QString& name, double left, double lift) {
        const QPixmap picture = Pictures::named(name);
        const QSizeF size = picture.deviceIndependentSize();
        painter.drawPixmap(QPointF(left, (height() - size.height()) / 2 + lift), picture);
    };
    draw("GiftComboRes.bundle/w_x", 0, 2);
    for (int index = 0; index < digits.size(); ++index)
        draw(QString("GiftComboRes.bundle/w_") + digits[index],
             looks::digitWidth + 5 + looks::digitWidth * index, 0);
}

MPGiftCell::MPGiftCell(bool isGame) {
    setFrame({QPoint(looks::rowLeft, 0), looks::giftRow + QSize(looks::comboRoom, 0)});
    background_ = add<View>(isGame ? Colors::accent : GiftStyles::giftBannerPlate);
    background_->setCornerRadius(looks::giftRow.height() / 2.0);
    avatar_ = add<WebImageView>();
    // A picture view rounds its own picture; a clip of its children would render it again at every
    // picture of the video below.
    avatar_->setCornerRadius(20);
    avatar_->downloadImage({}, "default_avatar");
    userName_->raise();
    giftLabel_->raise();
    giftGif_ = add<WebImageView>(ContentMode::Fit);
    userName_->setMaxLines(1);
    giftLabel_->setMaxLines(1);
    combo_->raise();
    // The number grows away from the row it belongs to.
    combo_->setTransformOrigin({0, 0.5});
}

void MPGiftCell::setGiftData(const GiftGiven& gift) {
    userName_->setText(gift.nickname);
    const QString& ava = gift.avatar;
    if (!ava.isEmpty())
        avatar_->downloadImage(ava.startsWith("http") ? ava : MPUserTool::getUserAvatar(gift.uid, ava),
                               "default_avatar");
    giftGif_->downloadImage(
        MPBarrageRender::getGiftIcon(gift.icon.isEmpty() ? gift.picture : gift.icon, gift.host));
    giftLabel_->setText("送出" + gift.name);
    updateGiftCountUI(std::clamp<qint64>(gift.count, 0, kHighestCount));
}

void MPGiftCell::updateGiftCountUI(qint64 count) {
    crrCount_ =
        std::min(crrCount_ + std::clamp<qint64>(count, 0, kHighestCount), kHighestCount * kHighestCount);
    combo_->changeNumber(crrCount_);
    // A new row's first gift waits for the row to slide in before its number bounces.
    if (crrCount_ == 1)
        bounce_.startOnce(kFirstBounceDelay, [this] { scareAnm(); });
    else
        scareAnm();
}

void MPGiftCell::scareAnm() {
    combo_->setScale(1);
    combo_->scaleTo(1.5, kLeave, [this] { combo_->scaleTo(1, kLeave); });
}

void MPGiftCell::layoutChildren() {
    place(background_).size(looks::giftRow.width(), looks::giftRow.height()).left(0).top(0);
    place(avatar_).size(40, 40).left(2).top(2);
    place(giftGif_).size(45, 45).left(looks::giftRow.width() - 15 - 45).centerY();
    const int middle = looks::giftRow.height() / 2;
    place(userName_).rightOf(avatar_, 10).leftOf(giftGif_, 3).top(0).height(middle - 2);
    place(giftLabel_)
        .rightOf(avatar_, 10)
        .leftOf(giftGif_, 3)
        .top(middle + 3)
        .height(looks::giftRow.height() - middle - 3);
    place(combo_).left(looks::giftRow.width()).right(0).top(0).height(height()).centerY(-15);
}

MPFireworkCell::MPFireworkCell() {
    displayTime = 10s;
    setFrame({QPoint(looks::rowLeft, 0), looks::fireworkRow + QSize(20, 0)});
    auto* plate = add<View>(GiftStyles::giftPlate);
    plate->setCornerRadius(6);
    plate->setFrame({20, 0, looks::fireworkRow.width(), looks::fireworkRow.height()});
    headView_ = add<ImageView>("default_avatar");
    headView_->setCornerRadius(20);
    headView_->setBackground(GiftStyles::avatarPlate);
    headView_->setBorder(GiftStyles::avatarPlate, 1);
    giftView_ = add<ImageView>();
    nameLabel_->raise();
    giftLabel_->raise();
}

void MPFireworkCell::setFireworkData(const RVFireWorkModel& model) {
    nameLabel_->setText(model.name);
    giftLabel_->setText("点燃了" + RVFireTool::getFireworkName(model.bp));
    const QString icon = QString("ic_firework_%1").arg(model.bp);
    giftView_->setPicture(
        Pictures::contains(icon) ? icon : QString("ic_firework_%1").arg(RVFireTool::kHighestLevel));
}

void MPFireworkCell::layoutChildren() {
    // The head sticks out 20 points left of the plate.
    place(headView_).size(40, 40).left(0).top(0);
    place(giftView_).size(40, 40).right(0).top(0);
    place(nameLabel_).rightOf(headView_, 5).leftOf(giftView_).top(0).height(20);
    place(giftLabel_).rightOf(headView_, 5).leftOf(giftView_).top(20).height(20);
}

MPGiftEffectView::MPGiftEffectView() {
    setTouchPolicy(TouchPolicy::Ignores);
}

MPGiftCell* MPGiftEffectView::checkDisplaying(const std::vector<MPBaseEffectView*>& rows, const QString& uid,
                                              qint64 tid) const {
    for (MPBaseEffectView* row : rows) {
        if (auto* cell = dynamic_cast<MPGiftCell*>(row); cell && cell->uid == uid && cell->tid == tid)
            return cell;
    }
    return nullptr;
}

int MPGiftEffectView::rowsHeight() {
    return kRowsOnScreen * (std::max(looks::giftRow.height(), looks::fireworkRow.height()) + looks::rowGap);
}

void MPGiftEffectView::addGiftEffect(const GiftGiven& gift, bool isGame) {
    const qint64 tid = gift.kind;
    const QString& uid = gift.uid;
    const qint64 count = std::clamp<qint64>(gift.count, 0, kHighestCount);
    if (MPGiftCell* shown = checkDisplaying(shown_, uid, tid)) {
        shown->updateGiftCountUI(count);
        return refreshDelay(shown);
    }
    // A waiting row of the same sender and kind takes the gifts, and shows them all when its turn comes.
    if (MPGiftCell* waiting = checkDisplaying(waiting_, uid, tid)) {
        waiting->updateGiftCountUI(count);
        return;
    }
    if (std::ranges::find(kRowlessKinds, tid) != std::end(kRowlessKinds))
        return;
    auto* row = add<MPGiftCell>(isGame);
    row->hide();
    row->move(row->x(), height() - 55);
    row->totalPrice = count * RVGiftHelper::getGiftPriceWithTid(QString::number(tid));
    row->uid = uid;
    row->tid = tid;
    row->setGiftData(gift);
    enqueue(row, true);
}

void MPGiftEffectView::addFireWorkEffect(const RVFireWorkModel& model) {
    if (model.bp == 0)
        return;
    auto* row = add<MPFireworkCell>();
    row->hide();
    row->move(row->x() - 20, height() - 50);
    row->setFireworkData(model);
    enqueue(row, false);
}

void MPGiftEffectView::enqueue(MPBaseEffectView* row, bool ranked) {
    waiting_.push_back(row);
    if (int(shown_.size()) < kRowsOnScreen)
        return showEffect(row);
    if (ranked)
        std::ranges::stable_sort(waiting_, std::less{}, &MPBaseEffectView::totalPrice);
    if (waiting_.size() > kMostWaiting) {
        waiting_.front()->dispose();
        waiting_.erase(waiting_.begin());
    }
}

void MPGiftEffectView::showEffect(MPBaseEffectView* row) {
    std::erase(waiting_, row);
    for (MPBaseEffectView* shown : shown_)
        shown->slideTo({0, shown->translation().y() - shown->height() - looks::rowGap}, kLeave);
    shown_.push_back(row);
    row->show();
    row->raise();
    row->showWithAnimate({});
    row->hideTimer.startOnce(row->displayTime, [this, row] { hideEffect(row); });
}

void MPGiftEffectView::hideEffect(MPBaseEffectView* row) {
    row->hideWithAnimate([this, row] {
        std::erase(shown_, row);
        row->dispose();
        if (!waiting_.empty())
            showEffect(waiting_.front());
    });
}

void MPGiftEffectView::refreshDelay(MPBaseEffectView* row) {
    row->hideTimer.startOnce(row->displayTime, [this, row] { hideEffect(row); });
}

void MPGiftEffectView::layoutChildren() {
    // The rows keep their distance from the bottom edge when the room gives the view another height.
    const int rise = height() - laidOutHeight_;
    laidOutHeight_ = height();
    if (rise == 0)
        return;
    for (QObject* child : children()) {
        if (auto* row = dynamic_cast<MPBaseEffectView*>(child))
            row->move(row->x(), row->y() + rise);
    }
}

void MPGiftEffectView::cleanData() {
    // The rows go with their end timers, so nothing of the last room comes back.
    for (auto* list : {&shown_, &waiting_}) {
        for (MPBaseEffectView* row : *list)
            row->dispose();
        list->clear();
    }
}

}  // namespace rovane
