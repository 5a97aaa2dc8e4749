#include "Ui/ActionSheet.h"

namespace rovane {

namespace looks = Styles::ActionSheet;

Popup* ActionSheet::show(const QString& title, std::vector<Choice> choices, Choice cancel) {
    Popup* popup = Popup::show(std::make_unique<ActionSheet>(title, choices, cancel),
                               {.position = PopupOptions::Position::Bottom, .dimming = 0.4, .topmost = true});
    connect(popup, &Popup::cancelled, popup, [action = std::move(cancel.action)] { callIfSet(action); });
    return popup;
}

ActionSheet::ActionSheet(const QString& title, const std::vector<Choice>& choices, const Choice& cancel)
    : View(Colors::pressedRow),
      title_(add<Label>(title, Styles::sheetTitle, Qt::AlignCenter)),
      cancelButton_(addButton(cancel)) {
    title_->setBackground(Colors::surface);
    title_->setPadding(15);
    for (const Choice& choice : choices)
        buttons_.push_back(addButton(choice));
}

QSize ActionSheet::sizeHint() const {
    return {Metrics::screenShortSide,
            titleHeight() + (countOf(buttons_) + 1) * looks::rowHeight + looks::cancelGap};
}

void ActionSheet::layoutChildren() {
    place(title_).fillWidth().top().height(titleHeight());
    // The sheet's own colour shows through the gaps as separators.
    const View* previous = title_;
    for (Button* button : buttons_)
        place(button).fillWidth().below(std::exchange(previous, button), 1).height(looks::rowHeight - 1);
    place(cancelButton_).fillWidth().height(looks::rowHeight).bottom();
}

Button* ActionSheet::addButton(const Choice& choice) {
    auto* button = add<Button>(choice.title,
                               Styles::choiceTitle.in(choice.color.isValid() ? choice.color : Colors::text));
    button->setStyle(Styles::sheetChoice);
    button->onClick([this, action = choice.action] {
        nearest<Popup>(this)->dismiss();
        callIfSet(action);
    });
    return button;
}

int ActionSheet::titleHeight() const {
    return title_->text().isEmpty() ? 0 : Metrics::barHeight;
}

}  // namespace rovane
