#pragma once

#include "Account/View/AccountForm.h"
#include "Account/View/BindInfoView.h"
#include "Common/View/RVBaseTableView.h"
#include "Common/View/WebImageView.h"

namespace rovane {

/// "账号与安全": the login password, the bound phone and the security e-mail.
class RVAccountSafeController : public RVBaseViewController {
public:
    RVAccountSafeController();

protected:
    void viewWillAppear() override { reloadRows(); }

private:
    void reloadRows();

    RVBaseTableView* list_ = addContent<RVBaseTableView>();
};

/// Proves the bound phone by SMS before the password may be set.
class RVVerifyController : public AccountFormPage {
public:
    RVVerifyController();

private:
    CodeButton* codeButton_ = new CodeButton;
    FormField* codeField_;
};

/// Sets the login password with the key of a check that came before.
class RVSetPswController : public AccountFormPage {
public:
    enum class Mode { AfterBinding = 0, AfterVerification = 1 };

    RVSetPswController(Mode mode, QString checkKey);

    /// Back to the first page of the stack, never to the check before.
    void goBack() override;

private:
    void commitResetPsw();

    QString checkKey_;
    FormField* first_;
    FormField* second_;
};

/// Binds a phone for a user with neither an account name nor a bound phone.
class RVPhoneBindController : public AccountFormPage {
public:
    RVPhoneBindController();

private:
    BindInfoView* bindView_ = addContent<BindInfoView>(true);
};

/// Binds an e-mail address; `isReset` when it replaces one that was proved just before.
class RVBindEmailController : public AccountFormPage {
public:
    explicit RVBindEmailController(bool isReset = false);

private:
    bool isReset_;
    BindInfoView* bindView_ = addContent<BindInfoView>(false);
};

/// The bound address as it is shown once bound: characters 2 to 5 hidden.
QString maskedAddress(const QString& address);

/// Proves the bound e-mail address before another is bound.
class RVVerifyEmailController : public AccountFormPage {
public:
    RVVerifyEmailController();

private:
    CodeButton* codeButton_ = new CodeButton;
    FormField* codeField_;
};

/// Proves the bound phone before another is bound.
class RVChangeCheckController : public AccountFormPage {
public:
    RVChangeCheckController();

private:
    void requestUserInfo();

    Label* emailLab_;
    FormField* phoneTf_;
    CodeButton* verifyCodeBtn_ = new CodeButton("获取验证码", "%1s", Styles::largeCodeButtonTitle);
    FormField* verifyCodeTf_;
};

/// Binds the new phone, with an SMS code and the code of a picture.
class RVChangeBindController : public AccountFormPage {
public:
    RVChangeBindController();

private:
    void loadCaptcha();
    void commit();

    AreaCodeButton* countryBtn_ = new AreaCodeButton;
    CodeButton* verifyBtn_ = new CodeButton;
    WebImageView* verifyImg_ = new WebImageView(ContentMode::Stretch);
    FormField* phoneTF_;
    FormField* verifyTF_;
    FormField* imgverifyTF_;
    QString veriftyCodeKey_;
};

}  // namespace rovane
