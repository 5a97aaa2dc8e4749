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
    if (accessory)
        blocks_.push_back(adopt(std::move(accessory)));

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
    int height = 2 * looks::margin - looks::blockGap +
                 looks::buttonHeight * (buttonsSideBySide() ? 1 : countOf(buttons_));
    for (const View* block : blocks_)
        height += blockHeight(block) + looks::blockGap;
    return {looks::width, height};
}

void Alert::layoutChildren() {
    int top = looks::margin;
    for (View* block : blocks_) {
        place(block).fillWidth(looks::margin).top(top).height(blockHeight(block));
        top += block->height() + looks::blockGap;
    }
    top += looks::margin - looks::blockGap;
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
    return block->hasHeightForWidth() ? block->heightForWidth(looks::width - 2 * looks::margin)
                                      : block->sizeHint().height();
}

}  // namespace rovane
