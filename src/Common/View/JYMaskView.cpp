#include "Common/View/JYMaskView.h"

#include <QPainter>

namespace rovane {

JYMaskView::JYMaskView() = default;

void JYMaskView::setMaskColor(const QColor& color) {
    maskColor_ = color;
    update();
}

void JYMaskView::addTransparentPath(const QPainterPath& path) {
    holes_.push_back(path);
    update();
}

void JYMaskView::addTransparentRect(const QRectF& rect) {
    QPainterPath path;
    path.addRect(rect);
    addTransparentPath(path);
}

void JYMaskView::addTransparentRoundedRect(const QRectF& rect, double cornerRadius) {
    QPainterPath path;
    path.addRoundedRect(rect, cornerRadius, cornerRadius);
    addTransparentPath(path);
}

void JYMaskView::addTransparentOvalRect(const QRectF& rect) {
    QPainterPath path;
    path.addEllipse(rect);
    addTransparentPath(path);
}

void JYMaskView::reset() {
    holes_.clear();
    update();
}

void JYMaskView::paint(QPainter& painter) {
    // Each hole is one more part of the path: the odd-even rule clears what lies inside one of them.
    QPainterPath overlay;
    overlay.setFillRule(Qt::OddEvenFill);
    overlay.addRect(rect());
    for (const QPainterPath& hole : holes_)
        overlay.addPath(hole);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(overlay, maskColor_);
}

}  // namespace rovane
