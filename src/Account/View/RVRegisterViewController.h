#pragma once

#include "Account/View/AccountForm.h"
#include "Account/View/AccountStyles.h"

namespace rovane {

/// Creates an account with a phone number, and signs it in.
class RVRegisterViewController : public AccountFormPage {
public:
    RVRegisterViewController();

protected:
    void viewDidLoad() override;

private:
    void sendCode();
    void sendCode(const std::optional<CaptchaResult>& captcha);
    void regist();

    AreaCodeButton* areaCode_ = new AreaCodeButton;
    CodeButton* sendAuthCodeBtn_ = new CodeButton("发送验证码", "%1S", AccountStyles::codeButtonTitle);
    FormField* accountTextField_;
    FormField* authCodeTextField_;
    FormField* nickNameTextField_;
    FormField* passWordTextField_;
};

}  // namespace rovane
