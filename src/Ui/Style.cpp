#include "Ui/Style.h"

#include <cmath>

namespace rovane::Colors {
namespace {

/// The light that a colour gives off, from 0 to 1, as the eye weighs its channels.
double luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

}  // namespace

double contrast(const QColor& one, const QColor& other) {
    const double first = luminance(one) + 0.05;
    const double second = luminance(other) + 0.05;
    return std::max(first, second) / std::min(first, second);
}

QColor rimFor(const QColor& text, const QColor& dark) {
    return contrast(text, Qt::white) > contrast(text, dark) ? QColor(Qt::white) : dark;
}

}  // namespace rovane::Colors

namespace rovane::Fonts {

QFont regular(int size) {
    QFont font(QStringList{"Noto Sans CJK SC", "Noto Color Emoji"});
    font.setPixelSize(std::max(size, 1));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QFont bold(int size) {
    QFont font = regular(size);
    font.setBold(true);
    return font;
}

QFont of(const TextStyle& style) {
    return style.bold ? bold(style.size) : regular(style.size);
}

}  // namespace rovane::Fonts
