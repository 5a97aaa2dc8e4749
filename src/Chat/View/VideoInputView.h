#pragma once

#include "Ui/View.h"

namespace rovane {

class Button;
class TextField;

/// What the landscape chat asks of its room.
class LandscapeChatRules {
public:
    /// Whether the viewer may choose that colour for a line; a refusal is the room's to explain.
    virtual bool videoInputShouldSelected(int colourIndex) const = 0;
    /// Whether a viewer is signed in: a line sent then leaves the field, and a guest's stays in it.
    virtual bool videoPlayerUserLogined() const = 0;

protected:
    ~LandscapeChatRules() = default;
};

/// The chat input over the landscape video: seven colours of barrage, the text and "发送", over a mask that
/// closes it. The chosen colour stays for the next line.
class VideoInputView : public View {
    Q_OBJECT

public:
    static constexpr int kColours = 7;

    VideoInputView();

    /// Asked before a colour is chosen; without them every colour may be. The rules outlive the input.
    void setRules(const LandscapeChatRules* rules) { rules_ = rules; }
    int selectedIndex() const { return selectedIndex_; }
    TextField* textField() const { return textField_; }
    /// The colour of a colour-barrage index, as the landscape input shows it.
    static QColor colorOf(int index);

signals:
    void videoInputClickSend();

protected:
    void layoutChildren() override;

private:
    void select(int index);

    const LandscapeChatRules* rules_ = nullptr;
    View* maskView_;
    View* inputContainer_;
    View* colorTitleLabel_;
    std::vector<View*> colours_;
    View* textContainer_;
    TextField* textField_;
    Button* sendBtn_;
    int selectedIndex_ = 0;
};

/// The portrait room's chat input bar, over a mask that its owner closes it with.
class MPInputView : public View {
public:
    MPInputView();

    View* maskView() const { return maskView_; }
    View* inputBar() const { return inputBar_; }
    TextField* textField() const { return textField_; }
    Button* sendBtn() const { return sendBtn_; }

protected:
    void layoutChildren() override;

private:
    View* maskView_;
    View* inputBar_;
    TextField* textField_;
    Button* sendBtn_;
};

}  // namespace rovane
