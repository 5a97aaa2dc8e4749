#include "Ui/Popup.h"

#include "Ui/Screen.h"
#include "Ui/Trace.h"

namespace rovane {
namespace {

constexpr Duration kEntrance = 220ms;
constexpr Duration kExit = 160ms;
constexpr double kEntranceScale = 0.92;

}  // namespace

Popup* Popup::show(std::unique_ptr<View> content, const PopupOptions& options) {
    return Screen::current().showPopup(std::make_unique<Popup>(std::move(content), options), options.topmost);
}

Popup::Popup(std::unique_ptr<View> content, const PopupOptions& options)
    : options_(options), content_(adopt(std::move(content))) {
    backdrop_->onTap([this] {
        // While the popup still arrives, a tap on its ground was meant for what lay there before.
        if (!transition_.isRunning())
            cancel();
    });
    transition_.start({
        .duration = kEntrance,
        .step = [this](double progress) { setPresence(progress); },
        .finished = [this] { Trace::markShown(typeid(*content_)); },
    });
}

void Popup::dismiss() {
    if (std::exchange(dismissed_, true))
        return;
    setTouchPolicy(TouchPolicy::Ignores);
    Owner::retire(this);
    transition_.start({
        .duration = kExit,
        .step = [this, from = presence_](double progress) { setPresence(from * (1 - progress)); },
        .finished = [this] { dispose(); },
    });
    emit dismissed();
}

void Popup::cancel() {
    if (!options_.cancellable || dismissed_)
        return;
    emit cancelled();
    dismiss();
}

void Popup::layoutChildren() {
    place(backdrop_).fill();
    const QSize size = options_.size.isValid() ? options_.size : content_->sizeHint();
    if (options_.position == PopupOptions::Position::Bottom)
        place(content_).size(Metrics::screenShortSide, size.height()).centerX().bottom();
    else
        place(content_).size(size.width(), size.height()).center();
    setPresence(presence_);
}

void Popup::setPresence(double presence) {
    presence_ = presence;
    backdrop_->setBackground(Colors::black(options_.dimming * presence));
    if (options_.position == PopupOptions::Position::Bottom) {
        content_->setTranslation({0, qRound(content_->height() * (1 - presence))});
    } else {
        content_->setOpacity(presence);
        content_->setScale(std::lerp(kEntranceScale, 1.0, presence));
    }
}

}  // namespace rovane
