#include "Anchor/View/MPReviewController.h"

#include "Account/Model/UserTool.h"
#include "Anchor/Model/AnchorStatus.h"
#include "Anchor/Model/MPRegisterModel.h"
#include "Anchor/View/AnchorStyles.h"
#include "App/State/RVAPIConfig.h"
#include "App/State/RVSession.h"
#include "Common/Model/CommonFunc.h"
#include "Common/View/Messages.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/Placement.h"

namespace rovane {
namespace {}  // namespace

MPReviewController::MPReviewController()
    : RVBaseViewController(Colors::surface),
      icon_(containerView()->add<ImageView>("mp_waitingicon")),
      caption_(containerView()->add<Label>("您的直播间地址为：", AnchorStyles::reviewText, Qt::AlignCenter)),
      urlLabel_(containerView()->add<Label>(QString(), AnchorStyles::reviewText, Qt::AlignCenter)),
      notice_(containerView()->add<Label>("目前您的直播间为隐藏状态待官方审核\n 请等待1-2个工作日",
                                          AnchorStyles::reviewNotice, Qt::AlignCenter)),
      finishBtn_(containerView()->add<Button>("完成", AnchorStyles::next)) {
    addBackTypeNavBar("等待审核");
    notice_->setMaxLines(2);
    finishBtn_->setStyle(Styles::primaryButton);
    finishBtn_->onClick([this] { finishBtnClick(); });
}

QString MPReviewController::shownAddress() const {
    return urlLabel_->text();
}

void MPReviewController::viewDidLoad() {
    loadData();
}

void MPReviewController::viewWillAppear() {
    setStatusBarStyle(StatusBarStyle::Dark);
}

void MPReviewController::loadData() {
    CommonFunc::showLoadingMessage({}, this);
    UserTool::getUserInfo({
        .owner = &load_,
        .success =
            [this](const Json& reply) {
                AnchorRecord::copyFields(reply["data"]);
                reloadData();
                CommonFunc::clearAllMessages(this);
            },
        .error =
            [this](const Json& reply) {
                CommonFunc::clearAllMessages(this);
                if (const QString message = reply["message"].safeString(); !message.isEmpty())
                    CommonFunc::showTip(message, this);
            },
        .failure =
            [this] {
                CommonFunc::clearAllMessages(this);
                CommonFunc::showTip("请求失败~请检查网络", this);
            },
    });
}

void MPReviewController::reloadData() {
    const QString shown =
        shownRoomAddress(RVSession::shared().user().roomUrl, RVAPIConfig::shared().baseUrl());
    if (!shown.isEmpty())
        urlLabel_->setText(shown);
}

void MPReviewController::finishBtnClick() {
    dismiss();
}

void MPReviewController::layoutChildren() {
    RVBaseViewController::layoutChildren();
    place(icon_).size(78, 76).centerX().top(50);
    place(caption_).fillWidth().height(20).below(icon_, 25);
    place(urlLabel_).fillWidth().height(20).below(caption_);
    place(notice_).fillWidth().height(44).below(urlLabel_, 5);
    place(finishBtn_).fillWidth(10).height(40).below(notice_, 10);
}

void submitManualApplication(Page& page, const MPRegisterModel& model, Lifetime& requests) {
    UserTool::applyUserInfoRealName(model.application(), model.isForeign ? 1 : 0,
                                    {
                                        .owner = &requests,
                                        .success =
                                            [&page](const Json&) {
                                                CommonFunc::clearAllMessages(&page);
                                                page.push(std::make_unique<MPReviewController>());
                                            },
                                        .error =
                                            [&page](const Json& reply) {
                                                CommonFunc::clearAllMessages(&page);
                                                CommonFunc::showTip(applicationErrorTip(reply), &page);
                                            },
                                        .failure =
                                            [&page] {
                                                CommonFunc::clearAllMessages(&page);
                                                CommonFunc::showTip("提交失败~请检查网络", &page);
                                            },
                                    });
}

}  // namespace rovane
