#include "Chat/View/RVSendNoticeView.h"

#include "Chat/Model/ChatConnection.h"
#include "Chat/Model/ChatLines.h"
#include "Chat/View/ChatStyles.h"
#include "Common/Model/CommonFunc.h"
#include "Common/View/Palette.h"
#include "Ui/Alert.h"
#include "Ui/Label.h"
#include "Ui/TextField.h"

namespace rovane::RVSendNoticeView {
namespace {

class NoticeForm : public View {
public:
    NoticeForm() {
        text->setBackground(Colors::surface);
        text->setBorder(Colors::separator);
    }

    QSize sizeHint() const override { return {270, 144}; }

    Label* title = add<Label>("通知内容(140字以内)", ChatStyles::panelCaption);
    TextArea* text = add<TextArea>("内容", ChatStyles::noticeInput);

protected:
    void layoutChildren() override {
        place(title).left(15).top(5).width(240).height(20);
        place(text).left(15).top(35).width(240).height(90);
    }
};

void send(const QString& text, const QString& toUid) {
    if (text.isEmpty())
        return CommonFunc::showAlert("请输入内容!");
    if (text.size() > kLongestNotice)
        return CommonFunc::showAlert("内容太长发送失败!");
    if (!ChatLines::sendNotice(ChatConnection::shared(), text, toUid))
        CommonFunc::showTip("聊天服务器未连接");
}

}  // namespace

void show(const QString& toUid) {
    auto form = std::make_unique<NoticeForm>();
    TextArea* text = form->text;
    Alert::show({}, {}, {{"取消", {}}, {"发送", [text, toUid] { send(text->text(), toUid); }}},
                std::move(form));
    text->beginEditing();
}

}  // namespace rovane::RVSendNoticeView
