#include "Ui/Alert.h"

namespace rovane {

namespace looks = Styles::Alert;

namespace {

constexpr int kMostMessageLines = 12;

}  // namespace

Alert* Alert::show(const QString& title, const QString& message, std::vector<Choice> choices,
                   std::unique_ptr<View> accessory) {
    auto alert = std::make_unique<Alert>(title, message, std::move(choices), std::move(accessory));
    Alert* shown = alert.get();
    Popup::show(std::move(alert), {.dimming = 0.4, .cancellable = false, .topmost = true});
    return shown;
}

Alert::Alert(const QString& title, const QString& message, std::vector<Choice> choices,
             std::unique_ptr<View> accessory)
    : choices_(std::move(choices)) {
    setStyle(Styles::alert);
    setClipsToCorners(true);
    if (!title.isEmpty()) {
        auto* label = add<Label>(title, Styles::alertTitle, Qt::AlignCenter);
        label->setBold();
        label->setMaxLines(3);
        blocks_.push_back(label);
    }
    if (!message.isEmpty()) {
        auto* label = add<Label>(message, Styles::alertMessage, Qt::AlignCenter);
        label->setMaxLines(kMostMessageLines);
        label->setLineSpacing(3);
        blocks_.push_back(label);
    }
    if (accessory) {
        accessory_ = adopt(std::move(accessory));
        blocks_.push_back(accessory_);
    }

    for (int index = 0; const Choice& choice : choices_) {
        const QColor usual = index == countOf(choices_) - 1 ? Colors::accent : Colors::detailText;
        auto* button = buttons_.emplace_back(
            add<Button>(choice.title, Styles::choiceTitle.in(choice.color.isValid() ? choice.color : usual)));
        button->setStyle(Styles::alertChoice);
        button->onClick([this, index] { choose(index); });
        lines_.push_back(add<Hairline>());
        ++index;
    }
    divider_ = add<Hairline>();
    divider_->setVisible(choices_.size() == 2);
}

QSize Alert::sizeHint() const {
    int height = edgeMargin(Qt::TopEdge) + edgeMargin(Qt::BottomEdge) - looks::blockGap +
                 looks::buttonHeight * (buttonsSideBySide() ? 1 : countOf(buttons_));
    for (const View* block : blocks_)
        height += blockHeight(block) + looks::blockGap;
    return {looks::width, height};
}

void Alert::layoutChildren() {
    int top = edgeMargin(Qt::TopEdge);
    for (View* block : blocks_) {
        place(block).centerX().top(top).size(blockWidth(block), blockHeight(block));
        top += block->height() + looks::blockGap;
    }
    top += edgeMargin(Qt::BottomEdge) - looks::blockGap;
    const double share =
        buttonsSideBySide() ? static_cast<double>(width()) / std::max(countOf(buttons_), 1) : width();
    for (int index = 0; index < countOf(buttons_); ++index) {
        const int column = buttonsSideBySide() ? index : 0;
        place(buttons_[index])
            .size(share, looks::buttonHeight)
            .left(share * column)
            .top(top + looks::buttonHeight * (index - column));
        place(lines_[index]).fillWidth().alignTop(buttons_[index]);
    }
    place(divider_).centerX().top(top).bottom();
}

void Alert::choose(int index) {
    Popup* popup = nearest<Popup>(this);
    if (popup->isDismissed())
        return;
    popup->dismiss();
    callIfSet(choices_[index].action);
}

int Alert::blockHeight(const View* block) const {
    return block->hasHeightForWidth() ? block->heightForWidth(blockWidth(block)) : block->sizeHint().height();
}

int Alert::blockWidth(const View* block) const {
    return block == accessory_ ? std::min(block->sizeHint().width(), looks::width)
                               : looks::width - 2 * looks::margin;
}

int Alert::edgeMargin(Qt::Edge edge) const {
    const View* outer = blocks_.empty() ? nullptr : edge == Qt::TopEdge ? blocks_.front() : blocks_.back();
    return outer && outer == accessory_ ? 0 : looks::margin;
}

}  // namespace rovane
