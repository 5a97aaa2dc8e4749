#include "Ui/SwipeRow.h"

namespace rovane {

namespace looks = Styles::SwipeRow;

namespace {

/// A fling faster than this opens or closes the row whatever its position.
constexpr double kFlingSpeed = 300;
constexpr Duration kSlide = 200ms;

int widthOf(const Button* button) {
    return std::max(looks::minimumButtonWidth, button->sizeHint().width() + 2 * looks::buttonPadding);
}

}  // namespace

SwipeRow::SwipeRow(const QColor& background) : content_(add<View>(background)), closer_(add<View>()) {
    closer_->setVisible(false);
    closer_->onTap([this] { setOpen(false); });
    onPan([this](const Drag& drag) { follow(drag); },
          [this](const Drag& drag) { return !buttons_.empty() && drag.isHorizontal(); });
}

void SwipeRow::setActions(std::vector<SwipeAction> actions) {
    for (Button* button : buttons_)
        button->dispose();
    buttons_.clear();
    for (SwipeAction& action : actions) {
        auto* button = add<Button>(action.title, Styles::swipeAction);
        button->setFill(action.fill);
        button->onClick([this, act = std::move(action.action)] {
            if (act())
                setOpen(false);
        });
        buttons_.push_back(button);
    }
    content_->raise();
    closer_->raise();
    setOpen(false, false);
    setNeedsLayout();
}

void SwipeRow::setOpen(bool open, bool animated) {
    open_ = open;
    closer_->setVisible(open);
    const QPoint target(open ? -actionsWidth() : 0, 0);
    // The buttons of a closed row are out of reach, also for the screen reader.
    const auto showButtons = [this](bool shown) {
        for (Button* button : buttons_)
            button->setVisible(shown);
    };
    if (open)
        showButtons(true);
    if (!animated) {
        content_->stopAnimations();
        content_->setTranslation(target);
        showButtons(open);
        return;
    }
    content_->slideTo(target, kSlide, [this, showButtons] {
        if (!open_)
            showButtons(false);
    });
}

int SwipeRow::actionsWidth() const {
    int width = 0;
    for (const Button* button : buttons_)
        width += widthOf(button);
    return width;
}

void SwipeRow::follow(const Drag& drag) {
    if (drag.phase == Drag::Phase::Began) {
        content_->stopAnimations();
        dragStart_ = content_->translation().x();
        for (Button* button : buttons_)
            button->setVisible(true);
    }
    const int x = std::clamp(dragStart_ + int(drag.translation.x()), -actionsWidth(), 0);
    if (!drag.isOver()) {
        content_->setTranslation({x, 0});
        return;
    }
    const bool flung = std::abs(drag.velocity.x()) > kFlingSpeed;
    setOpen(flung ? drag.velocity.x() < 0 : x < -actionsWidth() / 2);
}

void SwipeRow::layoutChildren() {
    place(content_).fill();
    // What stays of the content beside the open buttons.
    place(closer_).left().width(width() - actionsWidth()).fillHeight();
    int left = width() - actionsWidth();
    for (Button* button : buttons_) {
        place(button).left(left).width(widthOf(button)).fillHeight();
        left += widthOf(button);
    }
}

}  // namespace rovane
