#include "Ui/LayerEffect.h"

#include <QPainter>
#include <QWidget>

namespace rovane {

LayerEffect::LayerEffect(QWidget* widget) : QGraphicsEffect(widget), widget_(widget) {
    setEnabled(false);
}

void LayerEffect::setClip(std::function<QPainterPath()> clip) {
    clip_ = std::move(clip);
    refresh();
}

void LayerEffect::setOrigin(QPointF origin) {
    if (origin == origin_)
        return;
    repaintBehind();
    origin_ = origin;
    refresh();
}

QRectF LayerEffect::boundingRectFor(const QRectF& source) const {
    return source.united(transformWithin(source).mapRect(source));
}

void LayerEffect::draw(QPainter* painter) {
    if (opacity_ == 0 || scale_ == 0)
        return;
    QPoint offset;
    QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
    if (picture.isNull())
        return;

    if (clip_) {
        QPainterPath corners = clip_();
        corners.addRect(QRectF(widget_->rect()).adjusted(-1, -1, 1, 1));
        QPainter eraser(&picture);
        eraser.setRenderHint(QPainter::Antialiasing);
        eraser.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        eraser.fillPath(corners.translated(-offset), Qt::black);
    }

    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setOpacity(painter->opacity() * opacity_);
    painter->setTransform(transformWithin(widget_->rect()), true);
    painter->drawPixmap(offset, picture);
    painter->restore();
}

void LayerEffect::change(double& field, double value) {
    if (field == value)
        return;
    repaintBehind();
    field = value;
    refresh();
}

void LayerEffect::repaintBehind() {
    // A picture that shrinks or moves leaves an area behind that only the parent can repaint.
    if (QWidget* parent = widget_->parentWidget(); parent && widget_->isVisible())
        parent->update(boundingRectFor(widget_->geometry()).toAlignedRect());
}

void LayerEffect::refresh() {
    setEnabled(opacity_ != 1 || scale_ != 1 || rotation_ != 0 || clip_);
    updateBoundingRect();
    update();
}

QTransform LayerEffect::transformWithin(const QRectF& area) const {
    const QPointF center(area.left() + area.width() * origin_.x(), area.top() + area.height() * origin_.y());
    return QTransform()
        .translate(center.x(), center.y())
        .rotate(rotation_)
        .scale(scale_, scale_)
        .translate(-center.x(), -center.y());
}

}  // namespace rovane
