#pragma once

#include "Ui/View.h"

namespace rovane {

class Button;
class RVEmojiView;
class TextField;

/// The game room's chat input: a bar with the emoticon button, the text field and the gift button, and below
/// it the emoticon keyboard. Its host places it `kHeight` tall with only the bar in sight; it rises to show
/// the panel. It sends nothing itself.
class RVKeyboardView : public View {
    Q_OBJECT

public:
    enum class State { Idle = 0, Active = 1 };
    /// What the keyboard reports with `keyboardViewType`.
    enum class Kind { EmojiOpened = 1, Gift = 2, SystemKeyboard = 4 };
    static constexpr int kBarHeight = 49;
    static constexpr int kHeight = kBarHeight + 205;

    RVKeyboardView();

    /// Closes the panel and ends typing.
    void tapAction();
    State state() const { return state_; }
    TextField* textField() const { return textField_; }
    RVEmojiView* emojiView() const { return emojiView_; }

signals:
    void keyboardViewType(RVKeyboardView::Kind kind);
    /// A text to send.
    void sendResource(const QString& text);
    /// 0 opens the mascots' introduction, 1 the page that unlocks them.
    void emojiGoType(int type);
    void keyboardStateDidChanged(RVKeyboardView::State state);

protected:
    void layoutChildren() override;

private:
    void toggleEmoticons();
    void raise(bool panel);
    void setState(State state);
    void send();

    View* topView_;
    Button* emoji_;
    TextField* textField_;
    Button* gift_;
    RVEmojiView* emojiView_;
    View* separator_;
    State state_ = State::Idle;
};

}  // namespace rovane
