#include "Ui/ProgressOverlay.h"

#include "Ui/ImageView.h"
#include "Ui/Spinner.h"
#include "Ui/Trace.h"

namespace rovane {

namespace looks = Styles::ProgressOverlay;

ProgressOverlay* ProgressOverlay::show(View* host, const QString& text, Mark mark) {
    removeFrom(host);
    auto* overlay = host->add<ProgressOverlay>(text, mark);
    place(overlay).fill();
    host->installEventFilter(overlay);
    return overlay;
}

void ProgressOverlay::clear(View* host) {
    if (removeFrom(host))
        Trace::markGone(typeid(ProgressOverlay));
}

bool ProgressOverlay::removeFrom(View* host) {
    const QList<ProgressOverlay*> overlays = host->findChildren<ProgressOverlay*>(Qt::FindDirectChildrenOnly);
    for (ProgressOverlay* overlay : overlays)
        overlay->dispose();
    return !overlays.isEmpty();
}

ProgressOverlay::ProgressOverlay(const QString& text, Mark mark)
    : label_(plate_->add<Label>(text, Styles::progressTitle, Qt::AlignCenter)) {
    onTap([] {});
    onPan([](const Drag&) {});
    plate_->setCornerRadius(10);
    label_->setMaxLines(8);
    if (mark == Mark::Spinner)
        mark_ = plate_->add<Spinner>(Styles::progressTitle.colour);
    else if (mark == Mark::Success)
        mark_ = plate_->add<ImageView>("hud_success");
    else if (mark != Mark::None)
        mark_ = plate_->add<ImageView>(mark == Mark::Error ? "hud_error" : "hud_information");
}

void ProgressOverlay::hideAfter(Duration delay) {
    Clock::after(delay, this, [this] {
        dispose();
        Trace::markGone(typeid(ProgressOverlay));
    });
}

void ProgressOverlay::setDetail(const QString& detail) {
    if (!detail_)
        detail_ = plate_->add<Label>(QString(), Styles::progressDetail, Qt::AlignCenter);
    detail_->setText(detail);
    setNeedsLayout();
}

void ProgressOverlay::layoutChildren() {
    const bool hasText = !label_->text().isEmpty();
    const int markSize = mark_ ? looks::markSize : 0;
    const int widest = std::max(label_->sizeHint().width(), detail_ ? detail_->sizeHint().width() : 0);
    const int textWidth = std::min(widest, std::max(width() - 4 * looks::padding, looks::markSize));
    const int textHeight = hasText ? label_->heightForWidth(textWidth) : 0;
    const int detailHeight = detail_ ? detail_->heightForWidth(textWidth) : 0;
    const int detailGap = detail_ ? looks::detailGap : 0;
    const int gap = mark_ && hasText ? looks::gap : 0;

    place(plate_)
        .size(std::max(textWidth, markSize) + 2 * looks::padding,
              markSize + gap + textHeight + detailGap + detailHeight + 2 * looks::padding)
        .center();
    if (mark_)
        place(mark_).size(markSize, markSize).centerX().top(looks::padding);
    place(label_).size(textWidth, textHeight).centerX().bottom(looks::padding + detailGap + detailHeight);
    if (detail_)
        place(detail_).size(textWidth, detailHeight).centerX().bottom(looks::padding);
}

bool ProgressOverlay::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize)
        place(this).fill();
    return false;
}

}  // namespace rovane
