#include "Gift/View/FireworkViews.h"

#include "Common/View/Palette.h"
#include "Gift/View/GiftPictures.h"
#include "Gift/View/GiftStyles.h"
#include "Records/Text.h"
#include "Ui/Pictures.h"
#include "Ui/Style.h"

#include <QPainter>

namespace rovane {
namespace {

namespace looks = GiftStyles::Fireworks;

constexpr qsizetype kLongestName = 7;
constexpr Duration kTick = 1s;

/// The level's own picture, or the highest level's when it has none.
QString pictureOfLevel(const QString& format, qint64 level) {
    const QString own = format.arg(level);
    return Pictures::contains(own) ? own : format.arg(RVFireTool::kHighestLevel);
}

QString shortName(const QString& name) {
    return name.size() < kLongestName ? name : leadingUnits(name, kLongestName) + "..";
}

TextRun run(const QString& text, const TextStyle& style) {
    return {text, style.colour, Fonts::of(style), {}};
}

}  // namespace

FireworkCountDown::FireworkCountDown() {
    label_->setMaxLines(1);
    setAccessibleName("烟花倒计时");
}

void FireworkCountDown::show(const RVFireWorkModel& firework, bool unfolded) {
    level_ = Pictures::contains(QString("firework_tips_%1").arg(firework.bp)) ? firework.bp
                                                                              : RVFireTool::kHighestLevel;
    const QString seconds = QString::number(firework.lefttime);
    if (!unfolded) {
        label_->setText(seconds + "s");
    } else {
        label_->setStyledText({run(shortName(firework.name), GiftStyles::effectName),
                               run(" 送的 ", GiftStyles::effectWords),
                               run(RVFireTool::getFireworkName(firework.bp), GiftStyles::effectFirework),
                               run("（" + seconds + "s）", GiftStyles::effectName)});
    }
    update();
}

void FireworkCountDown::layoutChildren() {
    place(label_).left(height() * 0.72).right(6).top(height() * 0.18).bottom(height() * 0.18);
}

void FireworkCountDown::paint(QPainter& painter) {
    drawCountDownPlate(painter, rect(), level_, isPressed());
}

RVWaitFireworkCell::RVWaitFireworkCell() {
    nameLabel_->setMaxLines(1);
    timeLabel_->setMaxLines(1);
}

void RVWaitFireworkCell::setModel(const RVFireWorkModel& model) {
    nameLabel_->setStyledText(
        {run(model.name, GiftStyles::effectName), run(" 发送的", GiftStyles::effectWords)});
    firework_->setPicture(pictureOfLevel("firework_%1", model.bp));
    timeLabel_->setStyledText(
        {run(RVFireTool::getFireworkName(model.bp), GiftStyles::effectFirework),
         run(QString("  将在 %1s 后点燃 ").arg(model.lefttime), GiftStyles::effectWords)});
}

void RVWaitFireworkCell::layoutChildren() {
    place(firework_).size(44, 44).left(12).centerY();
    place(nameLabel_).rightOf(firework_, 10).right(56).top(7).height(18);
    place(timeLabel_).rightOf(firework_, 10).right(8).top(26).height(18);
}

RVWaitFireworkView::RVWaitFireworkView() {
    hide();
    countLabel_->setAlignment(Qt::AlignCenter);
    setAccessibleName("等待燃放的烟花");
    onTap([this] { fold(); });
    onPan(
        [this](const Drag& drag) {
            if (drag.phase == Drag::Phase::Ended)
                turnPage(drag.translation.x() < 0);
        },
        [](const Drag& drag) { return std::abs(drag.translation.x()) > std::abs(drag.translation.y()); });
}

void RVWaitFireworkView::setFireworkClock(FireworkCountDown* clock) {
    clock_ = clock;
    clock->hide();
    clock->onTap([this] { unfold(); });
}

void RVWaitFireworkView::addFirework(const RVFireWorkModel& firework) {
    if (!fireworks_.add(firework))
        return;
    refreshData();
    startRolling();
    // A new firework shows the strip again, even one that the viewer folded into the clock.
    if (isHidden()) {
        show();
        startTimer();
    }
}

void RVWaitFireworkView::removeFireworkByUid(const QString& uid) {
    if (!fireworks_.remove(uid))
        return;
    if (fireworks_.isEmpty())
        stopTimer();
    refreshData();
}

std::optional<RVFireWorkModel> RVWaitFireworkView::getFireworkModelByUid(const QString& uid) const {
    return fireworks_.find(uid);
}

void RVWaitFireworkView::cleanData() {
    stopTimer();
    fireworks_.clear();
}

void RVWaitFireworkView::startTimer() {
    if (!timer_.isActive()) {
        timer_.startRepeating(kTick, [this] { countDown(); });
        timer_.fireNow();
    }
}

void RVWaitFireworkView::stopTimer() {
    timer_.stop();
    stopRolling();
    hide();
    if (clock_)
        clock_->hide();
}

void RVWaitFireworkView::countDown() {
    fireworks_.tick();
    if (fireworks_.isEmpty())
        return stopTimer();
    refreshData();
}

void RVWaitFireworkView::refreshData() {
    // With none waiting, there is nothing to show.
    const RVFireWorkModel* current = fireworks_.currentModel();
    if (!current)
        return;
    cell_->setModel(*current);
    countLabel_->setText(QString("%1/%2").arg(fireworks_.current()).arg(fireworks_.total()));
    if (clock_)
        clock_->show(*current, false);
}

void RVWaitFireworkView::startRolling() {
    if (fireworks_.total() > 1)
        rolling_.startRepeating(kRollingDelay, [this] { roll(); });
}

void RVWaitFireworkView::stopRolling() {
    rolling_.stop();
}

void RVWaitFireworkView::roll() {
    turnPage(true);
}

void RVWaitFireworkView::turnPage(bool forward) {
    if (fireworks_.total() < 2)
        return;
    forward ? fireworks_.showNext() : fireworks_.showPrevious();
    refreshData();
    cell_->setTranslation({forward ? looks::pageSlide : -looks::pageSlide, 0});
    cell_->setOpacity(0);
    cell_->slideTo({0, 0});
    cell_->fadeTo(1);
}

void RVWaitFireworkView::fold() {
    stopRolling();
    hide();
    if (clock_)
        clock_->setVisible(true);
}

void RVWaitFireworkView::unfold() {
    if (clock_)
        clock_->hide();
    if (fireworks_.isEmpty())
        return;
    show();
    startRolling();
}

void RVWaitFireworkView::layoutChildren() {
    place(cell_).fill();
    place(countLabel_).size(40, 18).right(5).top(5);
}

void RVWaitFireworkView::paint(QPainter& painter) {
    painter.drawPixmap(rect(), Pictures::named("bg_yanhuasongli", size()));
}

MPFireworkTip::MPFireworkTip() {
    hide();
    onTap([this] {
        folded_ = !folded_;
        refresh();
        tellPlacement();
    });
}

void MPFireworkTip::addFirework(const RVFireWorkModel& firework) {
    if (!fireworks_.add(firework))
        return;
    // A newcomer waits its turn behind the firework on show.
    refresh();
    if (!isHidden())
        return;
    setVisible(true);
    tellPlacement();
    current_ = 1;
    currentUid_ = firework.uid;
    timer_.startRepeating(kTick, [this] { countDown(); });
    timer_.fireNow();
}

void MPFireworkTip::removeFireworkByUid(const QString& uid) {
    if (!fireworks_.remove(uid))
        return;
    if (fireworks_.isEmpty())
        return stopTimer();
    // An exploded firework is not left on show until the next one runs out.
    if (uid == currentUid_) {
        current_ = 0;
        currentUid_ = fireworks_.waiting().front().uid;
    }
    refresh();
}

std::optional<RVFireWorkModel> MPFireworkTip::getFireworkModelByUid(const QString& uid) const {
    return fireworks_.find(uid);
}

void MPFireworkTip::cleanData() {
    stopTimer();
    fireworks_.clear();
    current_ = 0;
    currentUid_.clear();
}

void MPFireworkTip::stopTimer() {
    // Those that ran out stay known: their explosion may still come.
    timer_.stop();
    hide();
    tellPlacement();
}

void MPFireworkTip::tellPlacement() {
    emit placementChanged();
}

void MPFireworkTip::countDown() {
    const int before = fireworks_.total();
    fireworks_.tick();
    if (fireworks_.isEmpty())
        return stopTimer();
    if (fireworks_.total() < before)
        handleTap();
    refresh();
}

void MPFireworkTip::handleTap() {
    // The index moves on from where the last move left it, not from the firework on show.
    current_ = current_ < fireworks_.total() - 1 ? current_ + 1 : 0;
    currentUid_ = fireworks_.waiting()[size_t(current_)].uid;
}

void MPFireworkTip::refresh() {
    if (const auto current = fireworks_.find(currentUid_))
        show(*current, !folded_);
}

}  // namespace rovane
