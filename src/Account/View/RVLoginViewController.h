#pragma once

#include "Account/View/AccountForm.h"
#include "Account/View/AccountStyles.h"
#include "Account/View/RVLoginBottomView.h"
#include "Common/View/Palette.h"

namespace rovane {

/// Signs in with an account or phone number and a password, or with a social platform. The overseas type
/// takes a phone number after an international area code.
class RVLoginViewController : public RVBase2Controller {
public:
    enum class Type { Ordinary = 0, Overseas = 4 };

    explicit RVLoginViewController(Type type = Type::Ordinary);

    void goLogin();
    /// The account as it is sent.
    QString account() const;

protected:
    void layoutChildren() override;

private:
    /// Whether the captcha kit comes before the picture code.
    bool usesCaptchaKit() const;
    /// After the user has been stored and announced.
    void loginFinished();
    void requestCaptcha();
    void loginByVericode();
    void seconderyValidate(const CaptchaResult& captcha);
    void quickLoginBtnClicked(LoginType type);
    void passwordEditingChanged(bool editing);

    Type type_;
    bool isFirstPsw_ = false;
    ImageView* logo_ = add<ImageView>("about_us");
    FormField* accountTextField_ = add<FormField>("请填写账号/手机号", 24);
    FormField* passwordTextField_ = add<FormField>("请输入密码", 24);
    Button* showSecretBtn_ = nullptr;
    Button* loginBtn_ = add<Button>("登 录", AccountStyles::signIn);
    Button* forgetButton_ = add<Button>("忘记密码", AccountStyles::secondLink);
    Button* abroadBtn_ = nullptr;
    AreaCodeButton* choosCountryCodeBtn_ = nullptr;
    RVLoginBottomView* bottomView_ = nullptr;
};

}  // namespace rovane
