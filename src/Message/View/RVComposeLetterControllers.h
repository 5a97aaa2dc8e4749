#pragma once

#include "Common/View/RVBaseViewController.h"
#include "Message/Model/RVPrivateLetter.h"
#include "Message/View/MessageStyles.h"
#include "Network/Callbacks.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/TextField.h"

namespace rovane {

class CaptionedField;

/// The form of both ways of writing a letter: a recipient line, a title line and the text, sent by
/// "发送" in the bar. A send is under way, or done, until it has failed: taps in between send nothing.
class LetterFormPage : public RVBaseViewController {
public:
    TextArea* textView() const { return textView_; }
    Button* sendButton() const { return sendButton_; }

protected:
    explicit LetterFormPage(const QString& title);

    /// The two lines above the text, which the pages make.
    void setLines(View* recipientLine, View* titleLine);
    void viewWillAppear() override;
    void layoutChildren() override;

    /// Shows the tip and tells whether a send may begin.
    bool beginSend(const QString& emptyField);
    /// The callbacks of the last request of a send.
    Callbacks sendCallbacks(Duration pause, Action leave);
    void failSend(const Json& reply);
    void sendBtnClicked();
    virtual void send() = 0;

private:
    View* upperStrip_ = containerView()->add<View>(Colors::pageBackground);
    View* middleStrip_ = containerView()->add<View>(Colors::pageBackground);
    Hairline* upperHairline_ = containerView()->add<Hairline>();
    Hairline* middleHairline_ = containerView()->add<Hairline>();
    Hairline* titleHairline_ = containerView()->add<Hairline>();
    TextArea* textView_ = containerView()->add<TextArea>("请输入正文...", MessageStyles::letterText);
    View* recipientLine_ = nullptr;
    View* titleLine_ = nullptr;
    Button* sendButton_ = nullptr;
    bool sending_ = false;
};

/// A new letter to the user of a nickname.
class RVWriteLetterViewController : public LetterFormPage {
public:
    RVWriteLetterViewController();

protected:
    void send() override;

private:
    void write(qint64 touid);

    CaptionedField* nameTF_;
    CaptionedField* titleTF_;
};

/// An answer to a letter of the inbox, to its sender and under its title.
class RVReplyViewController : public LetterFormPage {
public:
    explicit RVReplyViewController(RVPrivateLetterDetail model);

protected:
    void send() override;

private:
    /// Back past the letter to the letters' lists.
    void popToBox();

    RVPrivateLetterDetail model_;
    Label* nameLabel_ = containerView()->add<Label>("", MessageStyles::letterText);
    Label* textLabel_ = containerView()->add<Label>("", MessageStyles::letterText);
};

}  // namespace rovane
