#pragma once

#include "Account/View/AccountForm.h"

namespace rovane {

/// The row that names the chosen country after `label`; a tap opens the list.
class CountryRow : public Button {
public:
    explicit CountryRow(QString label = "选择地区:", QString name = "中国大陆");

    /// Digits, without "+".
    QString code() const { return code_; }
    std::function<void(const Country&)> picked;

private:
    void showName(const QString& name);

    QString label_;
    QString code_ = "86";
};

/// A page that binds a phone to the signed-in account. Once the phone is bound it closes, unless something
/// follows the binding on its own stack.
class PhoneBindingPage : public AccountFormPage {
public:
    using AccountFormPage::AccountFormPage;

protected:
    void bindingDone();

    /// Opens what follows the binding, pushed over this page.
    Action afterBinding;
};

/// Binds a phone to an account that signs in with a password.
class RVBindingPhoneViewController : public PhoneBindingPage {
public:
    RVBindingPhoneViewController();

protected:
    /// What the page says: its title, the tip over the form (none when empty) and the commit button.
    struct Wording {
        QString title;
        QString tip;
        QString commit;
    };
    explicit RVBindingPhoneViewController(const Wording& wording);

private:
    CodeButton* verifyBtn_ = new CodeButton("获取验证码", "%1s重新发送", 13);
    FormField* phoneNumTF_;
    CountryRow* countryBtn_;
    FormField* verifyCodeTF_;
};

/// Binds a phone before an anchor application; the application form follows on the same stack, over
/// this page.
class MPBindPhoneController : public RVBindingPhoneViewController {
public:
    explicit MPBindPhoneController(Action nextStep);
};

/// Proves the bound phone with a code that a voice call reads out, which makes the account trusted.
class RVVerifyBindingViewController : public AccountFormPage {
public:
    RVVerifyBindingViewController();

protected:
    void viewDidAppear() override { checkBindPhone(); }

private:
    void checkBindPhone();
    QString countryCode() const;

    CodeButton* verifyBtn_ = new CodeButton("获取验证码", "%1s重新发送", 13);
    CountryRow* countryBtn_;
    FormField* verifyCodeTF_;
    bool picked_ = false;
};

/// Binds a phone and a password to an account that signed in through a social platform.
class RVThreeBindingController : public PhoneBindingPage {
public:
    RVThreeBindingController();

private:
    void sendCode();
    void sendCode(const std::optional<CaptchaResult>& captcha);
    void regist();
    QString countryCode() const { return "+" + countryBtn_->code(); }

    CountryRow* countryBtn_;
    Label* codeLabel_ = new Label("+86", 16);
    CodeButton* verityBtn_ = new CodeButton("获取验证码", "%1s", 12);
    FormField* phoneNumTF_;
    FormField* vertCodeTF_;
    FormField* codeTF_;
    Button* markBtn_;
};

/// The binding page that suits how the user signed in.
std::unique_ptr<Page> bindingPageForUser();

}  // namespace rovane
