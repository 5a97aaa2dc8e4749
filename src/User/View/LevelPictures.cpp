#include "User/View/LevelPictures.h"

#include "Ui/Pictures.h"
#include "Ui/Style.h"
#include "User/Model/RVUserLevelTool.h"

#include <QPainter>
#include <QPainterPath>

namespace rovane {
namespace {

constexpr double kChatHeight = 15;
constexpr double kProfileHeight = 18;
constexpr int kLevelsPerColor = 5;

/// A pill with a glyph and a short text.
Drawing badge(const QColor& color, const QString& glyph, const QString& text, double height) {
    const QFont font = Fonts::bold(qRound(height * 0.62));
    const double glyphRoom = glyph.isEmpty() ? height * 0.35 : height;
    const QRectF area(
        0, 0, std::ceil(glyphRoom + QFontMetricsF(font).horizontalAdvance(text) + height * 0.35), height);
    return {area.size(), [=](QPainter& painter) {
                QLinearGradient gradient(area.topLeft(), area.topRight());
                gradient.setStops({{0, color.lighter(122)}, {1, color}});
                QPainterPath pill;
                pill.addRoundedRect(area, height / 2, height / 2);
                painter.fillPath(pill, gradient);
                if (!glyph.isEmpty())
                    drawGlyph(painter, glyph,
                              QRectF(height * 0.24, height * 0.16, height * 0.68, height * 0.68), Qt::white);
                painter.setFont(font);
                painter.setPen(Qt::white);
                painter.drawText(area.adjusted(glyphRoom, -1, 0, 0), Qt::AlignVCenter | Qt::TextDontClip,
                                 text);
            }};
}

/// The suffix is "tier_level".
std::optional<Drawing> siteLevelBadge(const QString& suffix, bool isChat) {
    const int tier = suffix.section('_', 0, 0).toInt();
    const QString name = RVUserLevelTool::tierName(tier);
    if (name.isEmpty())
        return std::nullopt;
    const int level = suffix.section('_', 1).toInt();
    const char* glyph = tier <= 3 ? "shield" : tier <= 6 ? "diamond" : "local_fire_department";
    return badge(RVUserLevelTool::tierColor(tier), glyph, level > 0 ? name + QString::number(level) : name,
                 isChat ? kChatHeight : kProfileHeight);
}

QColor colorOfLevel(const QString& level) {
    return RVUserLevelTool::tierColor(3 + level.toInt() / kLevelsPerColor);
}

}  // namespace

void addLevelPictures() {
    Pictures& pictures = Pictures::shared();
    pictures.addFamily("ic_level_chat_", [](const QString& suffix) { return siteLevelBadge(suffix, true); });
    pictures.addFamily("ic_level_me_", [](const QString& suffix) { return siteLevelBadge(suffix, false); });
    pictures.addFamily("ic_anchor_level_", [](const QString& level) {
        return badge(colorOfLevel(level), "mic", level, kChatHeight);
    });
    pictures.addFamily("ic_user_level_", [](const QString& level) {
        return badge(colorOfLevel(level), {}, "Lv." + level, kChatHeight);
    });
}

}  // namespace rovane
