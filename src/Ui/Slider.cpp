#include "Ui/Slider.h"

#include "Ui/Pictures.h"

#include <QPainter>

namespace rovane {

namespace looks = Styles::Slider;

namespace {

constexpr int kReleaseMargin = 40;

}  // namespace

Slider::Slider(const QString& name) {
    setAccessibleName(name);
    onPan([this](const Drag& drag) { follow(drag); }, &Drag::isHorizontal);
    onTapAt([this](QPoint point) {
        moveThumbTo(point.x());
        emit released(value_, true);
    });
}

void Slider::setValue(double value) {
    value_ = std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
    update();
}

void Slider::follow(const Drag& drag) {
    tracking_ = !drag.isOver();
    moveThumbTo(drag.position.x());
    if (drag.isOver()) {
        const QRect reach = rect() + (QMargins() + kReleaseMargin);
        emit released(value_, drag.phase == Drag::Phase::Ended && reach.contains(drag.position.toPoint()));
    }
}

void Slider::moveThumbTo(double x) {
    setValue((x - looks::thumbRadius) / (width() - 2 * looks::thumbRadius));
    emit moved(value_);
}

void Slider::paint(QPainter& painter) {
    const QPointF start(looks::thumbRadius, height() / 2.0);
    const QPointF end(width() - looks::thumbRadius, start.y());
    const QPointF thumb = start + (end - start) * value_;

    painter.setPen(QPen(trackColor_, looks::trackThickness, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(start, end);
    painter.setPen(QPen(Colors::accent, looks::trackThickness, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(start, thumb);

    if (thumbPicture_.isEmpty()) {
        painter.setPen(QPen(Colors::black(0.15), 1));
        painter.setBrush(Colors::knob);
        painter.drawEllipse(thumb, looks::thumbRadius - 1, looks::thumbRadius - 1);
    } else {
        const QSize size = Pictures::naturalSize(thumbPicture_);
        painter.drawPixmap(thumb - QPointF(size.width(), size.height()) / 2, Pictures::named(thumbPicture_));
    }
}

}  // namespace rovane
