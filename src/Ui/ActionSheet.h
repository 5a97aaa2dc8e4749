#pragma once

#include "Ui/Alert.h"

namespace rovane {

/// Choices that rise from the bottom of the screen. A tap beside them counts as `cancel`.
class ActionSheet : public View {
public:
    /// The popup that holds the sheet, which goes once a choice is made.
    static Popup* show(const QString& title, std::vector<Choice> choices, Choice cancel = {"取消"});

    ActionSheet(const QString& title, const std::vector<Choice>& choices, const Choice& cancel);

    QSize sizeHint() const override;

protected:
    void layoutChildren() override;

private:
    Button* addButton(const Choice& choice);
    int titleHeight() const;

    Label* title_;
    std::vector<Button*> buttons_;
    Button* cancelButton_;
};

}  // namespace rovane
