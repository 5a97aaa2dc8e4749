#include "Ui/Tip.h"

namespace rovane {

void Tip::show(View* host, const QString& text, Position position, Duration duration) {
    if (text.isEmpty())
        return;
    for (Tip* earlier : host->findChildren<Tip*>(Qt::FindDirectChildrenOnly))
        earlier->dispose();

    Tip* tip = host->add<Tip>(text);
    const double margin = std::min(80.0, host->height() * 0.15);
    place(tip).maxWidth(host->width() * 0.85).center();
    if (position == Position::Top)
        place(tip).width(tip->width()).top(margin);
    else if (position == Position::Bottom)
        place(tip).width(tip->width()).bottom(margin);
    Clock::after(duration, tip, [tip] { tip->fadeTo(0, 200ms, [tip] { tip->dispose(); }); });
}

Tip::Tip(const QString& text) : Label(text, Styles::tip, Qt::AlignCenter) {
    setBackground(Colors::black(0.78));
    setCornerRadius(8);
    setPadding(14, 9);
    setMaxLines(6);
}

}  // namespace rovane
