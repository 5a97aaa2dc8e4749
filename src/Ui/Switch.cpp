#include "Ui/Switch.h"

#include <QPainter>

namespace rovane {

namespace looks = Styles::Switch;

Switch::Switch(const QString& name, bool on) {
    setAccessibleName(name);
    setOn(on);
    onTap([this] { toggle(); });
}

void Switch::setOn(bool on) {
    slide_.stop();
    on_ = on;
    knobPosition_ = on ? 1 : 0;
    update();
}

void Switch::toggle() {
    on_ = !on_;
    slide_.start({.duration = 180ms, .step = [this, from = knobPosition_](double progress) {
                      knobPosition_ = std::lerp(from, on_ ? 1.0 : 0.0, progress);
                      update();
                  }});
    emit toggled(on_);
}

void Switch::paint(QPainter& painter) {
    QRectF track({}, sizeHint().boundedTo(size()));
    track.moveCenter(QRectF(rect()).center());
    const double radius = track.height() / 2;

    painter.setPen(Qt::NoPen);
    painter.setBrush(Colors::offTrack);
    painter.drawRoundedRect(track, radius, radius);
    painter.setOpacity(knobPosition_);
    painter.setBrush(Colors::accent);
    painter.drawRoundedRect(track, radius, radius);

    painter.setOpacity(1);
    painter.setBrush(Colors::knob);
    const QPointF knob(std::lerp(track.left() + radius, track.right() - radius, knobPosition_),
                       track.center().y());
    painter.drawEllipse(knob, radius - looks::knobInset, radius - looks::knobInset);
}

}  // namespace rovane
