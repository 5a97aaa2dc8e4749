#include "Account/View/RVRegisterViewController.h"

#include "Account/Model/UserTool.h"
#include "Account/View/AccountStyles.h"
#include "Account/View/RVCaptchaVerify.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "Common/Model/Notifications.h"
#include "Common/View/Messages.h"
#include "Ui/Screen.h"

namespace rovane {
namespace {

constexpr int kFieldLength = 24;

}  // namespace

RVRegisterViewController::RVRegisterViewController() : AccountFormPage("帐号注册") {
    form()->addRow<ImageView>(72, 29, -1, "about_us")->setFixedWidth(72);
    accountTextField_ = addPhoneField("请输入您的手机号码", areaCode_, kFieldLength);
    authCodeTextField_ = addCodeField("输入验证码", sendAuthCodeBtn_, kFieldLength);
    nickNameTextField_ = addField("昵称(24个字符以内)", kFieldLength);
    passWordTextField_ = addField("请输入密码", kFieldLength);
    passWordTextField_->makeSecure();
    addPrimaryButton(
        "注册并登录", [this] { regist(); }, 20);
    AgreementRow* agreement = addAgreementRow("《注册协议和隐私政策》", AccountStyles::agreementLink);
    QFont underlined = Fonts::of(AccountStyles::agreementLink);
    underlined.setUnderline(true);
    agreement->link()->setTitleFont(underlined);
    agreement->setLead<Label>("点击注册即表示同意", AccountStyles::caption);
    sendAuthCodeBtn_->setStyle(AccountStyles::paleCountdown);
    sendAuthCodeBtn_->onClick([this] { sendCode(); });
    connect(passWordTextField_->field(), &TextField::submitted, this, &RVRegisterViewController::regist);
}

void RVRegisterViewController::viewDidLoad() {
    // The number can be typed as soon as the page opens. Not earlier than this: a page change takes the
    // keyboard back before the new page comes.
    accountTextField_->field()->beginEditing();
}

void RVRegisterViewController::sendCode() {
    Screen::current().endEditing();
    if (accountTextField_->text().size() < AccountRules::shortestPhone)
        return CommonFunc::showTip("请填写正确的手机号", this);
    if (!RVGlobalObject::shared().isCaptchaVerify())
        return sendCode(std::nullopt);
    RVCaptchaVerify::requestCaptchaShowView(
        this, {
                  .captchaSecond = [this](const CaptchaResult& captcha) { sendCode(captcha); },
                  .captchaFailed = [this] { sendCode(std::nullopt); },
              });
}

void RVRegisterViewController::sendCode(const std::optional<CaptchaResult>& captcha) {
    const Callbacks callbacks = codeRequest(
        sendAuthCodeBtn_,
        [this](const Json& reply) {
            showMessage(reply["message"].safeString());
            sendAuthCodeBtn_->startCountdown(58);
        },
        Refusal::DelayedAlert);
    if (captcha)
        UserTool::loadPhoneRegisterSMSCode(accountTextField_->text(), areaCode_->code(), *captcha, callbacks);
    else
        UserTool::loadPhoneRegisterSMSCode(accountTextField_->text(), areaCode_->code(), callbacks);
}

void RVRegisterViewController::regist() {
    Screen::current().endEditing();
    const QString password = passWordTextField_->text();
    if (accountTextField_->text().isEmpty())
        return CommonFunc::showTip("请输入手机号", this);
    if (authCodeTextField_->text().isEmpty())
        return CommonFunc::showTip("请输入验证码", this);
    if (password.size() < AccountRules::shortestPassword)
        return CommonFunc::showTip("密码长度不符合要求", this);
    if (nickNameTextField_->text().isEmpty())
        return CommonFunc::showTip("请输入昵称", this);
    showBusy("正在注册...");
    UserTool::phoneRegisterWithMobile(accountTextField_->text(), areaCode_->code(),
                                      nickNameTextField_->text(), password, authCodeTextField_->text(),
                                      request(
                                          [this, password](const Json& reply) {
                                              RVUser user = RVUser::fromJson(reply["data"]);
                                              if (user.token.isEmpty())
                                                  return;
                                              user.password = password;
                                              sendAuthCodeBtn_->stopCountdown();
                                              leave();
                                              RVSession::shared().signIn(std::move(user));
                                              emit Notifications::shared().userRegisterSucceed();
                                          },
                                          Refusal::DelayedAlert));
}

}  // namespace rovane
