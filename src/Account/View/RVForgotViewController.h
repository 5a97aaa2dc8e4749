#pragma once

#include "Account/View/AccountForm.h"
#include "Account/View/AccountStyles.h"
#include "Common/View/WebImageView.h"

#include <optional>

namespace rovane {

/// The first step of a password reset: the account and the code of a picture.
class RVForgotViewController : public AccountFormPage {
public:
    RVForgotViewController();

    void veriedImg();

private:
    void goNext();

    FormField* accountTF_;
    FormField* verifyCodeTF_;
    WebImageView* veryCodeBtn_ = new WebImageView(ContentMode::Fit);
    QString veriftyCodeKey_;
};

/// Whether the code goes by SMS or by mail. A way is missing when the reply left it out.
class RVChooseViewController : public AccountFormPage {
public:
    RVChooseViewController(const QString& account, std::optional<QString> mobile,
                           std::optional<QString> email, QString findpwdKey);

private:
    std::optional<QString> mobile_;
    std::optional<QString> email_;
    QString findpwdKey_;
};

/// The code that proves the person may reset the password.
class RVVerifyViewController : public AccountFormPage {
public:
    enum VerifyType { Mobile = 1001, Email = 1002 };

    RVVerifyViewController(QString findpwdKey, VerifyType verifyType, const QString& topTitle);

private:
    QString wireType() const { return verifyType_ == Mobile ? "mobile" : "email"; }

    QString findpwdKey_;
    VerifyType verifyType_;
    CodeButton* codeButton_ = new CodeButton("获取验证码", "%1s重新发送", AccountStyles::codeButtonTitle);
    FormField* codeField_;
};

/// The last step: the new password, twice.
class RVNewPasswordViewController : public AccountFormPage {
public:
    RVNewPasswordViewController(QString identityKey, QString findpwdKey);

private:
    void completedBtnClicked();
    void showSucceeded();

    QString identityKey_;
    QString findpwdKey_;
    FormField* passwordTF_;
    FormField* confirmPasswordTF_;
};

}  // namespace rovane
