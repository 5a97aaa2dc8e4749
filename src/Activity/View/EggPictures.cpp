#include "Activity/View/EggPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace rovane::EggPictures {
namespace {

/// The egg's share of the frame, which leaves room for the countdown under it.
constexpr double kEggWidth = 0.54;
constexpr double kEggHeight = 0.58;
constexpr double kMostTilt = 12;
constexpr QColor kGoldLight{255, 232, 130};
constexpr QColor kGold{246, 190, 40};
constexpr QColor kGoldDeep{214, 140, 18};
constexpr QColor kRibbon{226, 58, 44};

/// The egg with its foot at `foot`, turned by `tilt` degrees about it, and squashed by `squash`.
QPixmap eggFrame(QSize size, double ratio, QPointF foot, double tilt, double squash) {
    QPixmap frame(size * ratio);
    frame.setDevicePixelRatio(ratio);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = size.width() * kEggWidth * (1 + squash / 2);
    const double height = size.height() * kEggHeight * (1 - squash);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawEllipse(QPointF(foot.x(), foot.y() - 1), width * 0.42, 3);
    painter.translate(foot);
    painter.rotate(tilt);
    const QRectF egg(-width / 2, -height, width, height);
    QPainterPath shape;
    shape.moveTo(0, -height);
    shape.cubicTo(width * 0.62, -height, width * 0.56, 0, 0, 0);
    shape.cubicTo(-width * 0.56, 0, -width * 0.62, -height, 0, -height);
    QRadialGradient shine(egg.center() - QPointF(width * 0.18, height * 0.2), width * 0.8);
    shine.setColorAt(0, kGoldLight);
    shine.setColorAt(0.55, kGold);
    shine.setColorAt(1, kGoldDeep);
    painter.setBrush(shine);
    painter.drawPath(shape);
    painter.setClipPath(shape);
    painter.setBrush(kRibbon);
    painter.drawRect(QRectF(-width, -height * 0.52, 2 * width, height * 0.12));
    painter.setClipping(false);
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.drawEllipse(QRectF(-width * 0.28, -height * 0.86, width * 0.16, height * 0.22));
    return frame;
}

QPointF restingFoot(QSize size) {
    return {size.width() / 2.0, size.height() * (kEggHeight + 0.06)};
}

}  // namespace

SpriteView::Frames dropFrames(QSize size, double ratio) {
    return [size, ratio](int index) {
        // It falls for two thirds of the frames, then squashes on landing and springs back.
        const double fall = std::min(1.0, index / (kDropFrames * 2.0 / 3));
        const QPointF rest = restingFoot(size);
        const QPointF foot(rest.x(), rest.y() * fall * fall);
        const double landing =
            index < kDropFrames * 2 / 3 ? 0 : std::sin(std::numbers::pi * (index + 1) / kDropFrames);
        return eggFrame(size, ratio, foot, 0, 0.12 * std::abs(landing));
    };
}

SpriteView::Frames shakeFrames(QSize size, double ratio) {
    return [size, ratio](int index) {
        const double tilt = kMostTilt * std::sin(2 * std::numbers::pi * index / kShakeFrames);
        return eggFrame(size, ratio, restingFoot(size), tilt, 0);
    };
}

}  // namespace rovane::EggPictures
