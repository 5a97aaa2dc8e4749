#pragma once

#include "Account/View/AccountForm.h"
#include "Account/View/AccountStyles.h"

namespace rovane {

/// The row that names the chosen country after `label`, or alone without one; a tap opens the list.
class CountryRow : public Button {
    Q_OBJECT

public:
    explicit CountryRow(QString label = "选择地区:", QString name = "中国大陆");

    /// Digits, without "+".
    QString code() const { return code_; }

signals:
    void picked(const Country& country);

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
    /// Has the binding code sent to `phone` under `countryCode` (digits, without "+"); `button` counts
    /// down once the code is on its way, and `sent` runs then.
    void sendBindingCode(const QString& phone, const QString& countryCode, CodeButton* button,
                         Action sent = {});
    /// Binds `phone` with its code, brings the user up to date and, a second after "绑定成功", goes on.
    void bindPhone(const QString& phone, const QString& countryCode, const QString& code);
    void bindingDone();

    /// Opens what follows the binding, pushed over this page.
    Action afterBinding;
};

/// A binding page laid out in boxes, each row under the last: the phone with the code button beside it,
/// the area, the code, and the button that binds them.
class BoxedPhoneBindingPage : public PhoneBindingPage {
public:
    using PhoneBindingPage::PhoneBindingPage;

protected:
    /// What the pages laid out so do differently.
    struct BoxedLook {
        int gapAbove;
        TextStyle labels;
        ButtonStyle codeButton;
        QString bindTitle;
        int bindHeight;
    };

    void addBoxes(const BoxedLook& look);
    /// `sent` runs once the code is on its way.
    void sendCode(Action sent = {});
    CodeButton* codeButton() const { return verifyBtn_; }

private:
    CodeButton* verifyBtn_ = new CodeButton("获取验证码", "%1s重新发送", Styles::largeCodeButtonTitle);
    TextField* phoneNumTF_ = new TextField("请输入您的手机号");
    CountryRow* countryBtn_ = new CountryRow(QString());
    TextField* verifyCodeTF_ = new TextField("验证码是六位数字");
};

/// Binds a phone to an account that signs in with a password.
class RVBindingPhoneViewController : public BoxedPhoneBindingPage {
public:
    RVBindingPhoneViewController();
};

/// Binds a phone before an anchor application; the application form follows on the same stack, over
/// this page.
class MPBindPhoneController : public BoxedPhoneBindingPage {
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
    void commit();
    QString countryCode() const;

    CodeButton* verifyBtn_ = new CodeButton("获取验证码", "%1s重新发送", Styles::largeCodeButtonTitle);
    CountryRow* countryBtn_ = new CountryRow(QString());
    TextField* verifyCodeTF_ = new TextField("验证码是六位数字");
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
    Label* codeLabel_ = new Label("+86", AccountStyles::formTitle);
    CodeButton* verityBtn_ = new CodeButton("获取验证码", "%1s");
    FormField* phoneNumTF_;
    FormField* vertCodeTF_;
    FormField* codeTF_;
    Button* markBtn_;
};

/// The binding page that suits how the user signed in.
std::unique_ptr<Page> bindingPageForUser();

}  // namespace rovane
