#include "Ui/PageDots.h"

#include <QPainter>

namespace rovane {

namespace looks = Styles::PageDots;

PageDots::PageDots(const QColor& color, const QColor& currentColor)
    : color_(color), currentColor_(currentColor) {
    setTouchPolicy(TouchPolicy::Ignores);
}

void PageDots::setCount(int count) {
    count_ = count;
    setParentNeedsLayout();
    update();
}

void PageDots::setCurrent(int index) {
    current_ = index;
    update();
}

QSize PageDots::sizeHint() const {
    return {count_ > 1 ? looks::longDot + (count_ - 1) * (looks::dot + looks::gap) : 0, looks::dot};
}

void PageDots::paint(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    double left = (width() - sizeHint().width()) / 2.0;
    for (int index = 0; index < count_ && count_ > 1; ++index) {
        const int length = index == current_ ? looks::longDot : looks::dot;
        painter.setBrush(index == current_ ? currentColor_ : color_);
        painter.drawRoundedRect(QRectF(left, (height() - looks::dot) / 2.0, length, looks::dot),
                                looks::dot / 2.0, looks::dot / 2.0);
        left += length + looks::gap;
    }
}

}  // namespace rovane
