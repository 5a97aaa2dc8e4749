#include "Ui/LayerEffect.h"

#include "Ui/Style.h"
#include "Ui/View.h"

#include <QPainter>
#include <QWidget>

namespace rovane {

LayerEffect::LayerEffect(View* view) : QGraphicsEffect(view), view_(view) {
    setEnabled(false);
}

void LayerEffect::setClip(std::function<QPainterPath()> clip) {
    clip_ = std::move(clip);
    refresh();
}

void LayerEffect::setFadedEdge(Qt::Edge edge, int length) {
    fadedEdge_ = edge;
    fadeLength_ = std::max(length, 0);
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
    // Qt renders a widget's picture only after walking every widget of the window for events that it may
    // still owe them, which in a full window costs far more than the views' own paint, again at every
    // picture of a video beneath. Views that Qt would paint as they stand are painted here instead.
    QPoint offset;
    QPixmap picture = paintsAsQtWould(*view_) ? pictureOfViews(painter->device()->devicePixelRatio())
                                              : sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
    if (picture.isNull())
        return;
    finish(picture, offset);
    put(*painter, picture, offset);
}

void LayerEffect::finish(QPixmap& picture, QPoint offset) const {
    if (clip_) {
        QPainterPath corners = clip_();
        corners.addRect(QRectF(view_->rect()).adjusted(-1, -1, 1, 1));
        QPainter eraser(&picture);
        eraser.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        eraser.drawImage(0, 0, cornerMask(corners.translated(-offset), picture));
    }
    if (fadeLength_ > 0)
        fadeEdge(picture, offset);
}

const QImage& LayerEffect::cornerMask(const QPainterPath& corners, const QPixmap& picture) const {
    if (cornerMask_.size() == picture.size() &&
        cornerMask_.devicePixelRatio() == picture.devicePixelRatio() && cornerMaskPath_ == corners)
        return cornerMask_;
    // The ink's cover of each pixel, which erases as much of the picture as filling the path on it would.
    cornerMask_ = QImage(picture.size(), QImage::Format_ARGB32_Premultiplied);
    cornerMask_.setDevicePixelRatio(picture.devicePixelRatio());
    cornerMask_.fill(Qt::transparent);
    QPainter ink(&cornerMask_);
    ink.setRenderHint(QPainter::Antialiasing);
    ink.fillPath(corners, Colors::maskInk);
    cornerMaskPath_ = corners;
    return cornerMask_;
}

void LayerEffect::put(QPainter& painter, const QPixmap& picture, QPoint offset) const {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(painter.opacity() * opacity_);
    painter.setTransform(transformWithin(view_->rect()), true);
    painter.drawPixmap(offset, picture);
    painter.restore();
}

bool LayerEffect::paintsAsQtWould(const View& view) {
    // Qt would leave out what lies beneath an opaque widget; only views paint through their paint event.
    return !view.testAttribute(Qt::WA_OpaquePaintEvent) && !view.autoFillBackground() &&
           std::ranges::all_of(view.children(), [](const QObject* child) {
               if (!child->isWidgetType())
                   return true;
               const auto* childView = qobject_cast<const View*>(child);
               return childView && paintsAsQtWould(*childView);
           });
}

QPixmap LayerEffect::pictureOfViews(double ratio) const {
    QPixmap picture(view_->size() * ratio);
    if (picture.isNull())
        return {};
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    paintViews(*view_, picture, {}, view_->rect());
    return picture;
}

void LayerEffect::paintViews(View& view, QPixmap& picture, QPoint origin, QRect clip) {
    view.paintAlone(picture, origin, clip);
    // In the order of their stacking, each cut to its frame and to its parent's, as Qt paints them.
    for (QObject* object : view.children()) {
        auto* child = qobject_cast<View*>(object);
        if (!child || child->isHidden())
            continue;
        const QPoint childOrigin = origin + child->pos();
        if (LayerEffect* layer = child->layer_; layer && layer->isEnabled()) {
            if (layer->opacity_ == 0 || layer->scale_ == 0)
                continue;
            QPixmap own = layer->pictureOfViews(picture.devicePixelRatio());
            if (own.isNull())
                continue;
            layer->finish(own, {});
            QPainter painter(&picture);
            painter.setClipRect(clip);
            painter.translate(childOrigin);
            layer->put(painter, own, {});
        } else if (const QRect childClip = clip & child->geometry().translated(origin);
                   !childClip.isEmpty()) {
            paintViews(*child, picture, childOrigin, childClip);
        }
    }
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
    if (QWidget* parent = view_->parentWidget(); parent && view_->isVisible())
        parent->update(boundingRectFor(view_->geometry()).toAlignedRect());
}

void LayerEffect::refresh() {
    setEnabled(opacity_ != 1 || scale_ != 1 || rotation_ != 0 || clip_ || fadeLength_ > 0);
    updateBoundingRect();
    update();
}

void LayerEffect::fadeEdge(QPixmap& picture, QPoint offset) const {
    const QRectF area = QRectF(view_->rect()).translated(-offset);
    QRectF band = area;
    QLineF towardsEdge;
    switch (fadedEdge_) {
    case Qt::LeftEdge:
        band.setWidth(fadeLength_);
        towardsEdge = {band.right(), 0, band.left(), 0};
        break;
    case Qt::RightEdge:
        band.setLeft(area.right() - fadeLength_);
        towardsEdge = {band.left(), 0, band.right(), 0};
        break;
    case Qt::TopEdge:
        band.setHeight(fadeLength_);
        towardsEdge = {0, band.bottom(), 0, band.top()};
        break;
    case Qt::BottomEdge:
        band.setTop(area.bottom() - fadeLength_);
        towardsEdge = {0, band.top(), 0, band.bottom()};
        break;
    }
    QLinearGradient fade(towardsEdge.p1(), towardsEdge.p2());
    fade.setColorAt(0, Colors::maskInk);
    fade.setColorAt(1, Qt::transparent);
    QPainter eraser(&picture);
    eraser.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    eraser.fillRect(band, fade);
}

QTransform LayerEffect::transformWithin(const QRectF& area) const {
    return aboutOrigin(area, QTransform().rotate(rotation_).scale(scale_, scale_));
}

QTransform LayerEffect::turnWithin(const QRectF& area) const {
    return aboutOrigin(area, QTransform().rotate(rotation_));
}

QTransform LayerEffect::aboutOrigin(const QRectF& area, const QTransform& transform) const {
    const QPointF center(area.left() + area.width() * origin_.x(), area.top() + area.height() * origin_.y());
    return QTransform::fromTranslate(-center.x(), -center.y()) * transform *
           QTransform::fromTranslate(center.x(), center.y());
}

}  // namespace rovane
