#pragma once

#include "Ui/View.h"

namespace rovane {

class Button;
class RVEmojiView;
class RVMoreView;
class TextField;

/// What the keyboard asks before a typed line leaves the field; a line held back stays there, to be sent
/// later.
class LineGate {
public:
    virtual bool mayTakeLine() const = 0;

protected:
    ~LineGate() = default;
};

/// The game room's chat input: a bar with the emoticon button, the text field, the gift and the more button,
/// and below it the emoticon keyboard or the more panel. Its host places it `kHeight` tall with only the bar
/// in sight; it rises to show the panel. It sends nothing itself.
class RVKeyboardView : public View {
    Q_OBJECT

public:
    enum class State { Idle = 0, Active = 1 };
    /// What the keyboard reports with `keyboardViewType`.
    enum class Kind { EmojiOpened = 1, Gift = 2, More = 3, SystemKeyboard = 4 };
    static constexpr int kBarHeight = 49;
    static constexpr int kHeight = kBarHeight + 205;

    RVKeyboardView();

    /// Closes the panel and ends typing.
    void tapAction();
    State state() const { return state_; }
    TextField* textField() const { return textField_; }
    RVEmojiView* emojiView() const { return emojiView_; }
    RVMoreView* moreView() const { return moreView_; }

    /// A red dot on the more button: something in the panel waits for the viewer.
    void setMoreDotShown(bool shown);
    bool isMoreDotShown() const;

    /// Without a gate every line is taken. The gate outlives the keyboard.
    void setLineGate(const LineGate* gate) { lineGate_ = gate; }

signals:
    void keyboardViewType(RVKeyboardView::Kind kind);
    /// A text to send.
    void sendResource(const QString& text);
    /// 0 opens the mascots' introduction, 1 the page that unlocks them.
    void emojiGoType(int type);
    /// An item of the more panel was chosen, after the keyboard closed.
    void otherType(int item);
    void keyboardStateDidChanged(RVKeyboardView::State state);

protected:
    void layoutChildren() override;

private:
    void toggleEmoticons();
    void toggleMore();
    /// Selects one bar button, or none, and ends typing.
    void choose(Button* chosen);
    /// Brings the bar up with that panel under it, or down with none.
    void showPanel(View* panel);
    void setState(State state);
    void send();

    const LineGate* lineGate_ = nullptr;
    View* topView_;
    Button* emoji_;
    TextField* textField_;
    Button* gift_;
    Button* more_;
    RVEmojiView* emojiView_;
    RVMoreView* moreView_;
    View* moreDot_;
    View* separator_;
    State state_ = State::Idle;
};

}  // namespace rovane
