#include "Activity/View/RVTaskHeaderView.h"

#include "Activity/View/ActivityStyles.h"
#include "Common/View/Palette.h"

#include <QPainter>

namespace rovane {
namespace {

namespace looks = ActivityStyles::TaskHeader;

constexpr int kTopLevel = 35;
constexpr int kTopTier = 9;
constexpr double kSliver = 0.05;

}  // namespace

RVTaskHeaderView::RVTaskHeaderView() : View(Colors::surface) {
    levelLb_->setTextFont(Fonts::of(ActivityStyles::taskLevelFigure));
    extLabel_->setStyledText(createExpString(0, 0));
}

void RVTaskHeaderView::setRole(const RVRole& role) {
    const RVRoleLevel& level = role.level;
    descLb_->setText("完成每日任务即可获得海量经验");
    extLabel_->setStyledText(createExpString(level.current, level.total - level.current));
    levelLb_->setText(QString("Lv.%1").arg(level.level));
    progress_ = std::clamp(level.percent, 0.0, 1.0);
    update();
}

void RVTaskHeaderView::setSlevel(const RVUserSLevel& slevel) {
    if (slevel.level >= kTopLevel || slevel.pos >= kTopTier) {
        progress_ = 1;
        extLabel_->setText(QString("当前经验值 %1").arg(slevel.curexp));
        descLb_->setText("恭喜您已达到“人生巅峰”");
    } else {
        extLabel_->setStyledText(createExpString(slevel.curexp, slevel.leftexp));
        const qint64 span = slevel.nextexp - slevel.levelexp;
        const double reached =
            span == 0 ? kSliver : static_cast<double>(slevel.curexp - slevel.levelexp) / span;
        progress_ = std::clamp(static_cast<double>(static_cast<float>(reached)), 0.0, 1.0);
        descLb_->setText("提升等级可解锁更多特权");
    }
    update();
}

StyledText RVTaskHeaderView::createExpString(qint64 experience, qint64 missing) {
    return {{"当前经验值 ", Colors::text},
            {QString::number(experience), Colors::accent},
            {"，离升级还差 ", Colors::text},
            {QString::number(missing), Palette::coral}};
}

QRectF RVTaskHeaderView::ringArea() const {
    return {(width() - looks::ringSize) / 2, looks::ringTop, looks::ringSize, looks::ringSize};
}

void RVTaskHeaderView::layoutChildren() {
    const QRectF ring = ringArea();
    place(levelBg_).size(120, 120).centerAt(ring.center());
    place(levelLb_).size(120, 30).centerAt(ring.center() - QPointF(0, 3));
    place(caption_).size(120, 14).centerXOn(levelLb_).below(levelLb_, 5);
    place(extLabel_).fillWidth().top(ring.bottom()).height(30);
    place(descLb_).fillWidth().below(extLabel_).height(20);
}

void RVTaskHeaderView::paintDivider(QPainter& painter, const QRectF& ring) const {
    // It runs out of the ring's track and fades towards the edges, so that it reads as the ring's own
    // horizon rather than as a rule across the page.
    QLinearGradient fade(0, 0, width(), 0);
    const double reach = std::clamp(ring.left() / width(), 0.0, 0.5);
    fade.setColorAt(0, Qt::transparent);
    fade.setColorAt(reach, ActivityStyles::progressTrack);
    fade.setColorAt(1 - reach, ActivityStyles::progressTrack);
    fade.setColorAt(1, Qt::transparent);
    painter.fillRect(QRectF(0, ring.center().y() - looks::dividerHeight / 2, width(), looks::dividerHeight),
                     fade);
}

void RVTaskHeaderView::paint(QPainter& painter) {
    const QRectF ring = ringArea().adjusted(looks::thickness / 2, looks::thickness / 2, -looks::thickness / 2,
                                            -looks::thickness / 2);
    paintDivider(painter, ring);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Colors::surface);
    painter.setPen(QPen(ActivityStyles::progressTrack, looks::thickness));
    painter.drawEllipse(ring);
    if (progress_ <= 0)
        return;
    QPen pen(Colors::accent, looks::thickness);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawArc(ring, static_cast<int>(looks::startDegrees * 16),
                    static_cast<int>(-progress_ * 360 * 16));
}

}  // namespace rovane
