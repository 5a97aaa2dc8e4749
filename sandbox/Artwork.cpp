#include "sandbox/Artwork.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace sandbox {
namespace {

struct Palette {
    QRgb sky;
    QRgb horizon;
    QRgb sun;
    QRgb ground;
};

constexpr std::array<Palette, 9> kPalettes{{
    {0x3A3F9E, 0xFF9E8A, 0xFFF0C2, 0x241F55},
    {0x2E9BE6, 0xD8F3FF, 0xFFFFFF, 0x145C5A},
    {0x0F1B3D, 0x3C7FB1, 0xEAF6FF, 0x081226},
    {0xF2784B, 0xFFE29A, 0xFFFBEA, 0x6E2A2A},
    {0x1A8A8F, 0xCFF5C4, 0xFFFDE0, 0x0E3D3A},
    {0x5B2A86, 0xFF7EB3, 0xFFE3F1, 0x2A1245},
    {0x7FB2F0, 0xFDE7EF, 0xFFFFFF, 0x3B4F8A},
    {0x8E2043, 0xFF9F5A, 0xFFE9B8, 0x350F26},
    {0x234E70, 0xF7D488, 0xFFF8E1, 0x13283C},
}};

QColor mixed(const QColor& from, const QColor& to, float share) {
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share),
                            std::lerp(from.greenF(), to.greenF(), share),
                            std::lerp(from.blueF(), to.blueF(), share));
}

void drawGlow(QPainter& painter, QPointF center, double radius, QColor color, double solidShare) {
    QRadialGradient glow(center, radius);
    glow.setColorAt(solidShare, color);
    color.setAlpha(0);
    glow.setColorAt(1, color);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(center, radius, radius);
}

/// The height of a ridge, from -1 to 1.
double ridgeAt(double x, double phase) {
    const auto peaks = [](double angle) { return 1 - 2 * std::abs(std::sin(angle)); };
    return 0.55 * peaks(x * 3.1 + phase) + 0.3 * std::sin(x * 7.3 + phase * 2) +
           0.15 * peaks(x * 13.7 + phase * 3);
}

}  // namespace

void drawLandscape(QPainter& painter, const QRectF& area, int seed, double seconds) {
    constexpr int layers = 4;
    constexpr int steps = 160;
    QRandomGenerator random(seed);
    const Palette& palette = kPalettes[static_cast<quint32>(seed) % kPalettes.size()];

    QLinearGradient sky(area.topLeft(), {area.left(), area.top() + area.height() * 0.7});
    sky.setStops({{0, palette.sky}, {1, palette.horizon}});
    painter.fillRect(area, sky);

    const QPointF sun = area.topLeft() + QPointF(area.width() * (0.15 + random.bounded(0.7)),
                                                 area.height() * (0.22 + random.bounded(0.15)));
    QColor halo(palette.sun);
    halo.setAlpha(110);
    drawGlow(painter, sun, area.height() * 0.45, halo, 0);
    drawGlow(painter, sun, area.height() * 0.1, palette.sun, 0.92);

    for (int layer = 1; layer <= layers; ++layer) {
        const double phase = random.bounded(20.0);
        const double base = area.top() + area.height() * (0.42 + 0.12 * layer);
        QPainterPath ridge(area.bottomLeft());
        for (int step = 0; step <= steps; ++step) {
            const double x = static_cast<double>(step) / steps;
            ridge.lineTo(area.left() + x * area.width(),
                         base - ridgeAt(x + seconds * 0.012 * layer * layer, phase) * area.height() *
                                    (0.17 - 0.028 * layer));
        }
        ridge.lineTo(area.bottomRight());
        painter.fillPath(ridge, mixed(mixed(palette.horizon, palette.sky, 0.35F), palette.ground,
                                      static_cast<float>(layer) / layers));
    }
}

void drawStage(QPainter& painter, const QRectF& area, int seed, double seconds) {
    QRandomGenerator random(seed);
    const int hue = static_cast<int>(static_cast<quint32>(seed) * 47 % 360);
    QLinearGradient ground(area.topLeft(), area.bottomRight());
    ground.setStops({{0, QColor::fromHsl(hue, 200, 190)}, {1, QColor::fromHsl((hue + 40) % 360, 170, 130)}});
    painter.fillRect(area, ground);
    for (int light = 0; light < 16; ++light) {
        const double x = random.bounded(1.0) + 0.04 * std::sin(seconds * 0.7 + light);
        const double y = random.bounded(1.0) + 0.04 * std::cos(seconds * 0.5 + light);
        const double radius = area.width() * (0.04 + random.bounded(0.1));
        drawGlow(painter, area.topLeft() + QPointF(x * area.width(), y * area.height()), radius,
                 QColor(255, 255, 255, 25 + random.bounded(50)), 0.75);
    }
}

void drawEmoji(QPainter& painter, const QString& emoji, QPointF center, double size) {
    QFont font("Noto Color Emoji");
    font.setPixelSize(qRound(size * 0.8));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(center, QSizeF(0, 0)), Qt::AlignCenter | Qt::TextDontClip, emoji);
}

QString faceOf(int seed) {
    static const QStringList faces{"🐱", "🦊", "🐼",    "🐰", "🐯", "🐨", "🐶", "🦁", "🐻",
                                   "🐧", "🐹",    "🦄", "🐸", "🐵", "🐮", "🐥", "🐷"};
    return faces[static_cast<quint32>(seed) % faces.size()];
}

Response pictureResponse(QSize size, const std::function<void(QPainter&, const QRectF&)>& draw,
                         bool transparent) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        draw(painter, image.rect());
    }
    QBuffer buffer;
    image.save(&buffer, transparent ? "PNG" : "JPEG", transparent ? -1 : 88);
    return {.body = buffer.data(),
            .contentType = transparent ? "image/png" : "image/jpeg",
            .headers = {{"Cache-Control", "max-age=86400"}}};
}

}  // namespace sandbox
