#include "Ui/StatusBar.h"

#include "Ui/Pictures.h"

#include <QPainter>

namespace rovane {
namespace {

QString glyphOf(NetworkKind network) {
    if (network == NetworkKind::None)
        return "airplanemode_active";
    return network == NetworkKind::WiFi ? "wifi" : "signal_cellular_alt";
}

}  // namespace

StatusBar::StatusBar() {
    setTouchPolicy(TouchPolicy::Ignores);
    connect(&Device::shared(), &Device::networkChanged, this, [this] { update(); });
    waitForNextMinute();
}

void StatusBar::setBarStyle(StatusBarStyle style) {
    style_ = style;
    setVisible(style != StatusBarStyle::Hidden);
    update();
}

void StatusBar::paint(QPainter& painter) {
    const QColor ink = style_ == StatusBarStyle::Light ? Colors::textOnDark : Colors::text;
    painter.setPen(ink);
    painter.setFont(Fonts::of(Styles::statusBarClock));
    painter.drawText(rect(), Qt::AlignCenter, Clock::now().toString("HH:mm"));
    drawGlyph(painter, glyphOf(Device::shared().network()), QRectF(8, 3, 14, 14), ink);

    painter.translate(width() - 18, height() / 2.0);
    painter.rotate(90);
    drawGlyph(painter, "battery_full", QRectF(-10, -10, 20, 20), ink);
}

void StatusBar::waitForNextMinute() {
    minute_.startOnce(1min - Duration(Clock::now().time().msecsSinceStartOfDay()) % 1min, [this] {
        update();
        waitForNextMinute();
    });
}

}  // namespace rovane
