#pragma once

#include "Account/View/AccountForm.h"

namespace rovane {

/// Creates an account with a phone number, and signs it in.
class RVRegisterViewController : public AccountFormPage {
public:
    RVRegisterViewController();

private:
    void sendCode();
    void sendCode(const std::optional<CaptchaResult>& captcha);
    void regist();

    AreaCodeButton* areaCode_ = new AreaCodeButton;
    CodeButton* sendAuthCodeBtn_ = new CodeButton("发送验证码", "%1S", 13);
    FormField* accountTextField_;
    FormField* authCodeTextField_;
    FormField* nickNameTextField_;
    FormField* passWordTextField_;
};

}  // namespace rovane
