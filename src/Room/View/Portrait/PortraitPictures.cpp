#include "Room/View/Portrait/PortraitPictures.h"

#include "Room/View/RoomStyles.h"
#include "Ui/Pictures.h"
#include "Ui/Style.h"

#include <QPainter>
#include <QPainterPath>

namespace rovane {
namespace {

namespace looks = RoomStyles::Pictures;

constexpr int kHighestFansLevel = 99;
constexpr int kMostChancesDrawn = 99;

std::optional<int> numberIn(const QString& suffix, int highest) {
    bool isNumber = false;
    const int number = suffix.toInt(&isNumber);
    return isNumber && number >= 0 && number <= highest ? std::optional(number) : std::nullopt;
}

/// Pale for the first six levels, under grey titles; deep from the seventh on, under white ones.
Drawing fansBadge(int level) {
    static const std::array<QColor, 6> pale{QColor(220, 238, 250), QColor(214, 242, 228),
                                            QColor(246, 238, 206), QColor(250, 226, 210),
                                            QColor(244, 220, 236), QColor(230, 224, 250)};
    static const std::array<QColor, 4> deep{Colors::accent, QColor(146, 84, 222), Colors::warning,
                                            QColor(242, 150, 20)};
    const QColor plate = level <= 6 ? pale[std::max(level, 1) - 1] : deep[(level - 7) / 3 % deep.size()];
    return {looks::fansBadge, [plate, level](QPainter& painter) {
                painter.setRenderHint(QPainter::Antialiasing);
                const QRectF area(QPointF(), looks::fansBadge);
                QPainterPath pill;
                pill.addRoundedRect(area, 4, 4);
                painter.fillPath(pill, plate);
                // A heart closes the badge after the title's 35 points.
                const QRectF end(35, 0, looks::fansBadge.width() - 35, looks::fansBadge.height());
                painter.fillRect(end, plate.darker(level <= 6 ? 112 : 125));
                drawGlyph(painter, "favorite", end.adjusted(0, 5, 0, -5),
                          level <= 6 ? plate.darker(160) : Qt::white);
            }};
}

Drawing chanceBadge(int chances) {
    return {looks::chanceBadge, [chances](QPainter& painter) {
                const QRectF area(QPointF(), looks::chanceBadge);
                painter.setBrush(Colors::warning);
                painter.setPen(QPen(Qt::white, 1));
                painter.drawEllipse(area.adjusted(0.5, 0.5, -0.5, -0.5));
                painter.setPen(Qt::white);
                painter.setFont(Fonts::bold(chances < 10 ? 10 : 8));
                painter.drawText(area, Qt::AlignCenter, QString::number(chances));
            }};
}

/// A dashed curve that ends in an arrowhead.
void drawArrow(QPainter& painter, const QPainterPath& curve) {
    painter.save();
    painter.setPen(QPen(Qt::white, 2, Qt::DashLine, Qt::RoundCap));
    painter.drawPath(curve);
    const double angle = curve.angleAtPercent(1);
    const QPointF tip = curve.pointAtPercent(1);
    painter.translate(tip);
    painter.rotate(-angle);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF{{-9, -6}, {0, 0}, {-9, 6}});
    painter.restore();
}

/// The heading on an accent pill, and a line of explanation under it.
void drawCaption(QPainter& painter, const QRectF& area, const QString& heading, const QString& detail) {
    const QPointF topLeft = area.topLeft();
    painter.save();
    const QFont headingFont = Fonts::bold(15);
    const double headingWidth = QFontMetricsF(headingFont).horizontalAdvance(heading) + 24;
    const QRectF plate(topLeft, QSizeF(headingWidth, 30));
    QPainterPath pill;
    pill.addRoundedRect(plate, 15, 15);
    painter.fillPath(pill, Colors::accent);
    painter.setFont(headingFont);
    painter.setPen(Qt::white);
    painter.drawText(plate, Qt::AlignCenter, heading);
    painter.setFont(Fonts::regular(13));
    painter.drawText(
        QRectF(topLeft.x() + 4, plate.bottom() + 6, area.width() - 4, area.bottom() - plate.bottom() - 6),
        Qt::AlignLeft | Qt::TextWordWrap, detail);
    painter.restore();
}

/// Points up to the guard entry under the anchor's header.
Drawing guardGuide() {
    return {looks::guardGuide, [](QPainter& painter) {
                painter.setRenderHint(QPainter::Antialiasing);
                QPainterPath curve({86, 62});
                curve.cubicTo({60, 50}, {40, 34}, {34, 6});
                drawArrow(painter, curve);
                drawCaption(painter,
                            QRectF(96, 50, looks::guardGuide.width() - 96, looks::guardGuide.height() - 50),
                            "守护主播", "开通守护，专属身份与进场特效，让主播第一眼看到你");
            }};
}

/// Points down to the audio switch in the bottom left corner.
Drawing audioGuide() {
    return {looks::audioGuide, [](QPainter& painter) {
                painter.setRenderHint(QPainter::Antialiasing);
                // The picture is wider than the screen, so what matters stays in its middle 375 points.
                const double screenLeft = (looks::audioGuide.width() - Metrics::screenShortSide) / 2.0;
                QPainterPath curve({screenLeft + 64, 60});
                curve.cubicTo({screenLeft + 36, 80}, {screenLeft + 24, 110}, {screenLeft + 24, 150});
                drawArrow(painter, curve);
                drawCaption(painter, QRectF(screenLeft + 76, 22, Metrics::screenShortSide - 76 - 20, 100),
                            "音频模式", "在更多里切换，只听声音不看画面，省流量也能陪着主播");
            }};
}

void addDrawn(Pictures& pictures, const QString& name, Drawing (*draw)()) {
    pictures.addFamily(name, [draw](const QString& suffix) -> std::optional<Drawing> {
        return suffix.isEmpty() ? std::optional(draw()) : std::nullopt;
    });
}

}  // namespace

void addPortraitPictures() {
    Pictures& pictures = Pictures::shared();
    pictures.addFamily("ic_dengji", [](const QString& suffix) -> std::optional<Drawing> {
        const auto level = suffix.size() >= 2 ? numberIn(suffix, kHighestFansLevel) : std::nullopt;
        return level ? std::optional(fansBadge(*level)) : std::nullopt;
    });
    pictures.addFamily("ic_shengyu_", [](const QString& suffix) -> std::optional<Drawing> {
        const auto chances = numberIn(suffix, kMostChancesDrawn);
        return chances && *chances > 0 ? std::optional(chanceBadge(*chances)) : std::nullopt;
    });
    addDrawn(pictures, "mp_shouhu_guide", guardGuide);
    addDrawn(pictures, "mp_audio_guide", audioGuide);
}

}  // namespace rovane
