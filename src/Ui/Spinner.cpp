#include "Ui/Spinner.h"

#include "Ui/Pictures.h"

#include <QPainter>

namespace rovane {

Spinner::Spinner(const QColor& color) : color_(color) {
    setTouchPolicy(TouchPolicy::Ignores);
}

QSize Spinner::sizeHint() const {
    return picture_.isEmpty() ? QSize(20, 20) : Pictures::naturalSize(picture_);
}

void Spinner::paint(QPainter& painter) {
    const int side = std::min(width(), height());
    painter.translate(QRectF(rect()).center());
    painter.rotate(angle_);
    if (!picture_.isEmpty()) {
        painter.drawPixmap(QPointF(-side, -side) / 2, Pictures::named(picture_, {side, side}));
        return;
    }
    QColor tail = color_;
    tail.setAlpha(0);
    QConicalGradient gradient({}, 0);
    gradient.setStops({{0, color_}, {0.9, tail}, {1, tail}});
    const double thickness = std::max(2.0, side / 11.0);
    const double radius = (side - thickness) / 2 - 0.5;
    painter.setPen(QPen(gradient, thickness));
    painter.drawEllipse(QPointF(), radius, radius);
}

void Spinner::showEvent(QShowEvent*) {
    ticker_.start([this](Duration elapsed) {
        angle_ = std::fmod(toSeconds(elapsed), 1) * 360;
        update();
    });
}

void Spinner::hideEvent(QHideEvent*) {
    ticker_.stop();
}

}  // namespace rovane
