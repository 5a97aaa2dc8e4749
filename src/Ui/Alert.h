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
    /// `accessory` is shown between the message and the buttons, at its natural size and centred. It brings
    /// its own margins: the card adds none between it and its edges.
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
    int blockWidth(const View* block) const;
    /// The space between the card's top or bottom edge and the block next to it.
    int edgeMargin(Qt::Edge edge) const;

    std::vector<Choice> choices_;
    /// The title, the message and the accessory, as far as there are any.
    std::vector<View*> blocks_;
    View* accessory_ = nullptr;
    std::vector<Button*> buttons_;
    std::vector<Hairline*> lines_;
    Hairline* divider_ = nullptr;
};

}  // namespace rovane
