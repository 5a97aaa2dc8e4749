#include "Account/View/BindInfoView.h"

#include "Account/Model/UserTool.h"
#include "Account/View/AccountStyles.h"
#include "Common/Model/CommonFunc.h"
#include "Common/View/Messages.h"
#include "Ui/Screen.h"

namespace rovane {

BindInfoView::BindInfoView(bool isPhone) : isPhone_(isPhone) {
    addRow<RVAccTipView>(40, 0, 0, isPhone ? "绑定手机才能领取奖励" : "绑定邮箱可重置密码");
    phoneTF_ = addRow<FormField>(FormField::kHeight, 20, AccountStyles::formMargin,
                                 isPhone ? "请输入您的手机号码" : "请输入要绑定的邮箱",
                                 isPhone ? kPhoneLength : kEmailLength);
    if (isPhone) {
        countryBtn_ = new AreaCodeButton;
        phoneTF_->setLeadingView(countryBtn_, 75);
        phoneTF_->field()->setDigitsOnly();
    }
    verifyTF_ = addRow<FormField>(FormField::kHeight, 15, AccountStyles::formMargin, "请输入验证码",
                                  AccountRules::smsCodeLength);
    verifyTF_->field()->setDigitsOnly();
    verifyTF_->setTrailingView(verifyBtn_, 90, AccountStyles::Binding::codeButtonHeight);
    phoneTF_->setLine(kFaintLine);
    verifyTF_->setLine(kFaintLine);
    auto* bind = addRow<Button>(44, 25, AccountStyles::formMargin, "绑定");
    bind->setStyle(Styles::primaryButton);

    verifyBtn_->onClick([this] {
        Screen::current().endEditing();
        if (CommonFunc::isEmptyString(phoneTF_->text()))
            return CommonFunc::showMessage(isPhone_ ? "请输入手机号" : "请输入邮箱地址", this);
        emit bindViewRequestVerifyCode(phoneTF_->text());
    });
    bind->onClick([this] {
        Screen::current().endEditing();
        if (verifyTF_->text().size() != AccountRules::smsCodeLength)
            return CommonFunc::showMessage("请输入六位数字验证码", this);
        emit bindViewCommitBinding(phoneTF_->text(), verifyTF_->text());
    });
}

}  // namespace rovane
