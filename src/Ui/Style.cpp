#include "Ui/Style.h"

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

}  // namespace rovane::Fonts
