#include "Message/View/RVComposeLetterControllers.h"

#include "Account/Model/UserTool.h"
#include "Common/Model/Notifications.h"
#include "Common/View/Messages.h"
#include "Common/View/Palette.h"
#include "Message/View/MessageStyles.h"
#include "Platform/Clock.h"
#include "Ui/PageStack.h"

namespace rovane {
namespace {

namespace looks = MessageStyles::Compose;

constexpr auto kNetworkFailure = "请检查网络";

}  // namespace

/// A caption and a field, on the write page.
class CaptionedField : public View {
public:
    CaptionedField(const QString& caption, const QString& placeholder)
        : caption_(add<Label>(caption, MessageStyles::letterText)),
          field_(add<TextField>(placeholder, MessageStyles::letterText)) {}

    TextField* field() const { return field_; }

protected:
    void layoutChildren() override {
        place(caption_).left().width(looks::captionWidth).fillHeight();
        place(field_).rightOf(caption_).right().fillHeight();
    }

private:
    Label* caption_;
    TextField* field_;
};

namespace {

/// A grey caption and its black value, on the reply page.
void setCaptioned(Label* label, const QString& caption, const QString& value) {
    label->setStyledText({{caption, MessageStyles::lightGreyText}, {value, Colors::text}});
}

}  // namespace

LetterFormPage::LetterFormPage(const QString& title) : RVBaseViewController(Colors::surface) {
    addBackTypeNavBar(title);
    textView_->setBackground(Qt::transparent);
    sendButton_ = navBarView()->addRightButton(QString("发送"), [this] { sendBtnClicked(); });
    sendButton_->setTitleColor(Colors::accent);
}

void LetterFormPage::setLines(View* recipientLine, View* titleLine) {
    recipientLine_ = recipientLine;
    titleLine_ = titleLine;
    setNeedsLayout();
}

void LetterFormPage::viewWillAppear() {
    setStatusBarStyle(StatusBarStyle::Dark);
}

void LetterFormPage::layoutChildren() {
    RVBaseViewController::layoutChildren();
    place(upperStrip_).fillWidth().top().height(looks::stripHeight);
    if (!recipientLine_)
        return;
    place(recipientLine_).left(10).right().below(upperStrip_).height(looks::lineHeight);
    place(upperHairline_).fillWidth().alignBottom(upperStrip_).height(1);
    place(middleStrip_).fillWidth().below(recipientLine_).height(looks::stripHeight);
    place(middleHairline_).fillWidth().alignBottom(middleStrip_).height(1);
    place(titleLine_).left(10).right().below(middleStrip_).height(looks::lineHeight);
    place(titleHairline_).fillWidth().below(titleLine_).height(1);
    place(textView_).fillWidth().top(looks::textTop).bottom();
}

void LetterFormPage::sendBtnClicked() {
    textView_->endEditing();
    if (!sending_)
        send();
}

bool LetterFormPage::beginSend(const QString& emptyField) {
    if (!emptyField.isEmpty()) {
        CommonFunc::showMessage(emptyField, this);
        return false;
    }
    sending_ = true;
    return true;
}

void LetterFormPage::failSend(const Json& reply) {
    sending_ = false;
    CommonFunc::clearAllMessages(containerView());
    CommonFunc::showMessage(reply.isNull() ? kNetworkFailure : reply["message"].safeString(), this);
}

Callbacks LetterFormPage::sendCallbacks(Duration pause, Action leave) {
    CommonFunc::showLoadingMessage("正在发送...", containerView());
    return {
        .owner = this,
        .success =
            [this, pause, leave](const Json&) {
                CommonFunc::clearAllMessages(containerView());
                CommonFunc::showMessage("发送成功", this);
                emit Notifications::shared().privateLetterNeedRefreshed();
                // A page that was left in the meantime stays where the person took it.
                Clock::after(pause, this, [this, leave] {
                    if (isOnScreen())
                        leave();
                });
            },
        .error = [this](const Json& reply) { failSend(reply); },
        .failure = [this] { failSend({}); },
    };
}

RVWriteLetterViewController::RVWriteLetterViewController()
    : LetterFormPage("写私信"),
      nameTF_(containerView()->add<CaptionedField>("收件人: ", "请输入对方昵称")),
      titleTF_(containerView()->add<CaptionedField>("标   题: ", "请输入私信标题")) {
    setLines(nameTF_, titleTF_);
}

void RVWriteLetterViewController::send() {
    nameTF_->field()->endEditing();
    titleTF_->field()->endEditing();
    const QString emptyField = nameTF_->field()->text().isEmpty()    ? "请输入收件人"
                               : titleTF_->field()->text().isEmpty() ? "请输入主题"
                               : textView()->text().isEmpty()        ? "请输入内容"
                                                                     : QString();
    if (!beginSend(emptyField))
        return;
    UserTool::checkUserExistWithNickname(
        nameTF_->field()->text(), {
                                      .owner = this,
                                      .success =
                                          [this](const Json& reply) {
                                              const qint64 uid = reply["data"]["uid"].safeInteger();
                                              if (uid > 0)
                                                  write(uid);
                                              else
                                                  failSend(Json(QJsonObject{{"message", "找不到该用户"}}));
                                          },
                                      .error = [this](const Json& reply) { failSend(reply); },
                                      .failure = [this] { failSend({}); },
                                  });
}

void RVWriteLetterViewController::write(qint64 touid) {
    UserTool::writeLetterWithTitle(titleTF_->field()->text(), touid, textView()->text(),
                                   sendCallbacks(1s, [this] { goBack(); }));
}

RVReplyViewController::RVReplyViewController(RVPrivateLetterDetail model)
    : LetterFormPage("私信"), model_(std::move(model)) {
    setCaptioned(nameLabel_, "收件人：", model_.nickname);
    setCaptioned(textLabel_, "标   题：", model_.title);
    setLines(nameLabel_, textLabel_);
    sendButton()->setTitleFont(Fonts::of(MessageStyles::replyButton));
}

void RVReplyViewController::send() {
    if (!beginSend(textView()->text().isEmpty() ? "请输入内容" : QString()))
        return;
    UserTool::replyLetterWithTitle(model_.title, model_.touid, textView()->text(), model_.ID,
                                   sendCallbacks(2s, [this] { popToBox(); }));
}

void RVReplyViewController::popToBox() {
    PageStack* pages = stack();
    if (const int at = pages ? pages->indexOf(this) : -1; at >= 2)
        pages->popToDepth(at - 1);
}

}  // namespace rovane
