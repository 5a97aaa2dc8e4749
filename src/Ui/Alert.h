#pragma once

#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/Popup.h"

namespace rovane {

/// A button of an alert or a sheet.
struct Choice {
    QString title;
    Action action;
    /// Without a colour the button has the usual one.
    QColor color;
};

/// A message that waits for an answer. The last choice is highlighted and is Enter's; the first is Escape's.
class Alert : public View {
    Q_OBJECT

public:
    /// `accessory` is shown between the message and the buttons, at its natural height.
    static Alert* show(const QString& title, const QString& message, std::vector<Choice> choices,
                       std::unique_ptr<View> accessory = {});

    Alert(const QString& title, const QString& message, std::vector<Choice> choices,
          std::unique_ptr<View> accessory);

    void chooseFirst() { choose(0); }
    void chooseLast() { choose(countOf(choices_) - 1); }

    QSize sizeHint() const override;

protected:
    void layoutChildren() override;

private:
    void choose(int index);
    bool buttonsSideBySide() const { return choices_.size() <= 2; }
    int blockHeight(const View* block) const;

    std::vector<Choice> choices_;
    /// The title, the message and the accessory, as far as there are any.
    std::vector<View*> blocks_;
    std::vector<Button*> buttons_;
    std::vector<Hairline*> lines_;
    Hairline* divider_ = nullptr;
};

}  // namespace rovane
