#include "Ui/PageDots.h"

#include <QPainter>

namespace rovane {
namespace {

constexpr int kDot = 5;
constexpr int kLongDot = 11;
constexpr int kGap = 4;

}  // namespace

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
    return {count_ > 1 ? kLongDot + (count_ - 1) * (kDot + kGap) : 0, kDot};
}

void PageDots::paint(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    double left = (width() - sizeHint().width()) / 2.0;
    for (int index = 0; index < count_ && count_ > 1; ++index) {
        const int length = index == current_ ? kLongDot : kDot;
        painter.setBrush(index == current_ ? currentColor_ : color_);
        painter.drawRoundedRect(QRectF(left, (height() - kDot) / 2.0, length, kDot), kDot / 2.0, kDot / 2.0);
        left += length + kGap;
    }
}

}  // namespace rovane
