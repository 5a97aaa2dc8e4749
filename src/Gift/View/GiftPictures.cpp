#include "Gift/View/GiftPictures.h"

#include "Gift/Model/RVFireTool.h"
#include "Ui/Pictures.h"
#include "Ui/Style.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace rovane {
namespace {

constexpr QSizeF kIconSize{50, 50};
constexpr QSizeF kTipSize{75, 45};
constexpr QSizeF kFrameSize{270, 270};
constexpr QSizeF kDigitSize{19, 24};
constexpr QSizeF kStripSize{375, 50};
/// How much a finger on a plate darkens it, as a factor in percent.
constexpr int kPressedDarkening = 130;

std::optional<qint64> levelIn(const QString& text) {
    bool isNumber = false;
    const qint64 level = text.toLongLong(&isNumber);
    if (!isNumber || level < RVFireTool::kLowestLevel || level > RVFireTool::kHighestLevel)
        return std::nullopt;
    return level;
}

/// Rays and sparks around a glowing core, as a firework bursts.
void drawBurst(QPainter& painter, QPointF center, double radius, const QColor& color, int rays, double bloom,
               double fade = 1) {
    painter.save();
    painter.setOpacity(painter.opacity() * fade);
    QRadialGradient glow(center, radius);
    glow.setStops({{0, QColor(255, 255, 255, 230)}, {0.25, color.lighter(140)}, {1, Qt::transparent}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(center, radius * 0.55 * bloom, radius * 0.55 * bloom);
    for (int ray = 0; ray < rays; ++ray) {
        const double angle = 2 * M_PI * ray / rays;
        const QPointF direction(std::cos(angle), std::sin(angle));
        const QPointF tip = center + direction * radius * bloom;
        QLinearGradient trail(center + direction * radius * 0.25 * bloom, tip);
        trail.setStops({{0, Qt::transparent}, {1, ray % 2 ? color.lighter(130) : color}});
        painter.setPen(QPen(QBrush(trail), std::max(1.2, radius * 0.07), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(center + direction * radius * 0.25 * bloom, tip);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ray % 2 ? QColor(255, 250, 220) : color.lighter(150));
        painter.drawEllipse(tip, radius * 0.08, radius * 0.08);
    }
    painter.restore();
}

Drawing fireworkIcon(qint64 level, const QString& state) {
    const QColor color = fireworkColor(level);
    const bool selected = state == "selected";
    const bool disabled = state == "disabled";
    return {kIconSize, [=](QPainter& painter) {
                // A firework above the viewer's tier is shown faded.
                painter.setOpacity(disabled ? 0.35 : 1);
                const QPointF center(25, 25);
                QRadialGradient plate(center, 25);
                plate.setStops({{0, color.lighter(175)}, {1, color.lighter(selected ? 120 : 150)}});
                painter.setPen(selected ? QPen(Colors::accent, 2.5) : QPen(Qt::NoPen));
                painter.setBrush(plate);
                painter.drawEllipse(center, 23, 23);
                drawBurst(painter, center, 17, color.darker(110), 8 + int(level), 1);
            }};
}

Drawing countDownPlate(qint64 level) {
    return {kTipSize,
            [=](QPainter& painter) { drawCountDownPlate(painter, QRectF(QPointF(), kTipSize), level); }};
}

/// The card behind a firework reward: a night sky with bursts and a golden frame.
Drawing rewardCard() {
    constexpr QSizeF size{230, 300};
    return {
        size, [=](QPainter& painter) {
            const QRectF card(4, 44, size.width() - 8, size.height() - 48);
            QLinearGradient sky(card.topLeft(), card.bottomLeft());
            sky.setStops({{0, QColor(58, 28, 110)}, {0.6, QColor(166, 46, 112)}, {1, QColor(255, 120, 90)}});
            painter.setPen(QPen(QColor(255, 214, 110), 3));
            painter.setBrush(sky);
            painter.drawRoundedRect(card, 18, 18);
            drawBurst(painter, {70, 96}, 46, fireworkColor(5), 18, 1);
            drawBurst(painter, {166, 78}, 36, fireworkColor(3), 16, 1);
            drawBurst(painter, {122, 40}, 40, fireworkColor(7), 20, 1);
        }};
}

/// One shell of an explosion at `phase` of its life: sparks with short trails flying out, and for the higher
/// levels a second ring in a lighter colour.
void drawShell(QPainter& painter, QPointF center, double radius, const QColor& color, int sparks,
               double phase, bool doubleRing) {
    const double spread = 1 - (1 - phase) * (1 - phase);
    const double fade = 1 - phase * phase;
    painter.save();
    if (phase < 0.3) {
        QRadialGradient flash(center, radius * 0.5);
        flash.setStops({{0, QColor(255, 255, 240, int(220 * (1 - phase / 0.3)))}, {1, Qt::transparent}});
        painter.setPen(Qt::NoPen);
        painter.setBrush(flash);
        painter.drawEllipse(center, radius * 0.5, radius * 0.5);
    }
    const int rings = doubleRing ? 2 : 1;
    for (int ring = 0; ring < rings; ++ring) {
        const double reach = radius * spread * (ring == 0 ? 1 : 0.62);
        const QColor tint = ring == 0 ? color : color.lighter(150);
        for (int spark = 0; spark < sparks; ++spark) {
            const double angle = 2 * M_PI * (spark + ring * 0.5) / sparks;
            const QPointF direction(std::cos(angle), std::sin(angle));
            // Sparks sink a little as they slow down.
            const QPointF tip = center + direction * reach + QPointF(0, radius * 0.12 * phase * phase);
            const QPointF tail = center + direction * reach * 0.72;
            QLinearGradient trail(tail, tip);
            QColor head = tint;
            head.setAlphaF(fade);
            trail.setStops({{0, Qt::transparent}, {1, head}});
            painter.setPen(QPen(QBrush(trail), 2.6, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(tail, tip);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 250, 225, int(255 * fade)));
            painter.drawEllipse(tip, 3, 3);
        }
    }
    painter.restore();
}

/// Frame `frame` of `frames` of a sheet: shells at three places, each at its own moment of the cycle.
Drawing explosionFrame(int sheet, int frame, int frames) {
    const QColor color = fireworkColor(sheet);
    return {kFrameSize, [=](QPainter& painter) {
                struct Shell {
                    QPointF center;
                    double radius;
                    double offset;
                    QColor tint;
                };
                const Shell shells[] = {
                    {{135, 125}, 100, 0, color},
                    {{70, 80}, 44.0 + sheet * 4, 0.4, color.lighter(125)},
                    {{205, 84}, 40.0 + sheet * 4, 0.72, QColor(255, 206, 84)},
                };
                for (const Shell& shell : shells) {
                    const double phase = std::fmod(double(frame - 1) / frames + shell.offset, 1.0);
                    drawShell(painter, shell.center, shell.radius, shell.tint, 14 + 2 * sheet, phase,
                              sheet >= 5);
                }
            }};
}

std::optional<Drawing> explosionFamily(const QString& suffix) {
    const int sheet = suffix.section('_', 0, 0).toInt();
    const int frame = suffix.section('_', 1, 1).toInt();
    const qint64 frames = RVFireTool::getFireWorkConfigWithBp(sheet).totalCount;
    if (RVFireTool::getFireWorkConfigWithBp(sheet).configPng !=
            QString("firework_effect_%1.png").arg(sheet) ||
        frame < 1 || frame > frames)
        return std::nullopt;
    return explosionFrame(sheet, frame, int(frames));
}

/// Gold digits with a dark edge, leaning forward, for the combo counter.
std::optional<Drawing> comboDigit(const QString& suffix) {
    if (suffix != "x" && (suffix.size() != 1 || !suffix[0].isDigit()))
        return std::nullopt;
    return Drawing{
        kDigitSize, [suffix](QPainter& painter) {
            QFont font = Fonts::bold(26);
            font.setItalic(true);
            QPainterPath path;
            const QString glyph = suffix == "x" ? "×" : suffix;
            path.addText(0, 0, font, glyph);
            const QRectF bounds = path.boundingRect();
            path.translate(QPointF(11, 15) - bounds.center());
            QLinearGradient fill(0, 3, 0, 27);
            fill.setStops(
                {{0, QColor(255, 244, 160)}, {0.55, QColor(255, 190, 40)}, {1, QColor(255, 122, 30)}});
            painter.setPen(QPen(QColor(120, 50, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(path);
            painter.fillPath(path, fill);
        }};
}

Drawing stripBackground() {
    return {kStripSize, [](QPainter& painter) {
                QLinearGradient fill(0, 0, kStripSize.width(), 0);
                fill.setStops({{0, QColor(52, 22, 84, 225)}, {1, QColor(150, 40, 96, 205)}});
                painter.fillRect(QRectF(QPointF(), kStripSize), fill);
                painter.setPen(Qt::NoPen);
                for (int star = 0; star < 14; ++star) {
                    painter.setBrush(QColor(255, 236, 170, 60 + star * 9 % 90));
                    const double side = 1 + star % 3;
                    painter.drawEllipse(QPointF(90 + star * 21, 6 + (star * 17) % 38), side, side);
                }
            }};
}

/// The lucky-gift card: a warm sky with a big star and coins above the text.
Drawing luckyCard() {
    constexpr QSizeF size{280, 350};
    return {size, [=](QPainter& painter) {
                const QRectF card(0, 0, size.width(), size.height());
                QLinearGradient fill(card.topLeft(), card.bottomLeft());
                fill.setStops({{0, QColor(255, 214, 120)}, {0.42, QColor(255, 248, 230)}, {1, Qt::white}});
                painter.setPen(Qt::NoPen);
                painter.setBrush(fill);
                painter.drawRoundedRect(card, 18, 18);
                drawBurst(painter, {140, 68}, 50, QColor(255, 170, 40), 18, 1);
                QFont font = Fonts::bold(22);
                painter.setFont(font);
                painter.setPen(QColor(200, 90, 20));
                painter.drawText(QRectF(0, 124, size.width(), 32), Qt::AlignCenter, "幸运大奖");
            }};
}

Drawing confirmButton() {
    constexpr QSizeF size{220, 42};
    return {size, [=](QPainter& painter) {
                QLinearGradient fill(0, 0, 0, size.height());
                fill.setStops({{0, QColor(255, 196, 60)}, {1, QColor(255, 138, 30)}});
                painter.setPen(Qt::NoPen);
                painter.setBrush(fill);
                painter.drawRoundedRect(QRectF(QPointF(), size), 21, 21);
                painter.setFont(Fonts::bold(17));
                painter.setPen(Qt::white);
                painter.drawText(QRectF(QPointF(), size), Qt::AlignCenter, "确 定");
            }};
}

/// The super gift's banner: a glowing pill that fades out at its right end.
Drawing giftBanner() {
    constexpr QSizeF size{375, 33};
    return {size, [=](QPainter& painter) {
                QLinearGradient fill(0, 0, size.width(), 0);
                fill.setStops(
                    {{0, QColor(255, 90, 120, 235)}, {0.6, QColor(255, 150, 60, 200)}, {1, Qt::transparent}});
                painter.setPen(Qt::NoPen);
                painter.setBrush(fill);
                painter.drawRoundedRect(QRectF(QPointF(), size), size.height() / 2, size.height() / 2);
            }};
}

Drawing hotButton() {
    return {{50, 50}, [](QPainter& painter) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(0, 0, 0, 70));
                painter.drawEllipse(QRectF(2, 2, 46, 46));
                painter.translate(11, 11);
                drawHeart(painter, {28, 28}, QColor(255, 79, 110));
            }};
}

}  // namespace

void drawCountDownPlate(QPainter& painter, const QRectF& area, qint64 level, bool pressed) {
    const QColor color = pressed ? fireworkColor(level).darker(kPressedDarkening) : fireworkColor(level);
    const QRectF pill = area.adjusted(2, area.height() * 0.18, -2, -area.height() * 0.18);
    QLinearGradient fill(pill.topLeft(), pill.topRight());
    fill.setStops({{0, color.darker(130)}, {1, color}});
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    drawBurst(painter, {pill.left() + pill.height() / 2, pill.center().y()}, pill.height() * 0.38,
              QColor(255, 236, 140), 10, 1);
}

QColor fireworkColor(qint64 level) {
    static const QColor colors[] = {
        {176, 190, 212}, {255, 184, 46}, {86, 206, 226}, {90, 150, 255},
        {176, 104, 255}, {255, 84, 120}, {255, 138, 0},  {255, 61, 127},
    };
    const qint64 known = std::clamp<qint64>(level, RVFireTool::kLowestLevel, RVFireTool::kHighestLevel);
    return colors[known - RVFireTool::kLowestLevel];
}

void drawHeart(QPainter& painter, QSizeF size, const QColor& fill) {
    const double width = size.width();
    const double height = size.height();
    const double radius = std::floor((width - 8) / 4);
    const double middle = std::floor(height / 2.4);
    const QPointF tip(std::floor(width / 2), height - 4);
    QPainterPath heart(tip);
    heart.quadTo({4, radius + middle}, {4, middle});
    heart.arcTo(QRectF(4, middle - radius, 2 * radius, 2 * radius), 180, -180);
    heart.arcTo(QRectF(2 * radius + 4, middle - radius, 2 * radius, 2 * radius), 180, -180);
    heart.quadTo({4 * radius + 4, radius + middle}, tip);
    painter.save();
    painter.setBrush(fill);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(heart);
    painter.restore();
}

void addGiftPictures() {
    Pictures& pictures = Pictures::shared();
    pictures.addFamily("firework_tips_", [](const QString& suffix) -> std::optional<Drawing> {
        const auto level = levelIn(suffix);
        return level ? std::optional(countDownPlate(*level)) : std::nullopt;
    });
    pictures.addFamily("firework_effect_", explosionFamily);
    pictures.addFamily("ic_firework_", [](const QString& suffix) -> std::optional<Drawing> {
        const auto level = levelIn(suffix);
        return level ? std::optional(fireworkIcon(*level, "normal")) : std::nullopt;
    });
    pictures.addFamily("firework_", [](const QString& suffix) -> std::optional<Drawing> {
        const auto level = levelIn(suffix.section('_', 0, 0));
        const QString state = suffix.section('_', 1);
        if (!level || !QStringList{"", "normal", "selected", "disabled"}.contains(state))
            return std::nullopt;
        return fireworkIcon(*level, state);
    });
    pictures.addFamily("GiftComboRes.bundle/w_", comboDigit);
    pictures.addFamily("bg_yanhuasongli", [](const QString& suffix) -> std::optional<Drawing> {
        return suffix.isEmpty() ? std::optional(stripBackground()) : std::nullopt;
    });
    pictures.addFamily("bg_yanhuajiangli", [](const QString& suffix) -> std::optional<Drawing> {
        return suffix.isEmpty() ? std::optional(rewardCard()) : std::nullopt;
    });
    pictures.addFamily("tip_luckygift", [](const QString& suffix) -> std::optional<Drawing> {
        return suffix.isEmpty() ? std::optional(luckyCard()) : std::nullopt;
    });
    pictures.addFamily("tip_queding", [](const QString& suffix) -> std::optional<Drawing> {
        return suffix.isEmpty() ? std::optional(confirmButton()) : std::nullopt;
    });
    pictures.addFamily("bg_gift", [](const QString& suffix) -> std::optional<Drawing> {
        return suffix.isEmpty() ? std::optional(giftBanner()) : std::nullopt;
    });
    pictures.addFamily("ic_livepage_hot", [](const QString& suffix) -> std::optional<Drawing> {
        return suffix.isEmpty() ? std::optional(hotButton()) : std::nullopt;
    });
}

}  // namespace rovane
