#include "Account/View/BindingPhonePages.h"

#include "Account/Model/UserTool.h"
#include "Account/View/RVCaptchaVerify.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Notifications.h"
#include "Common/Model/Router.h"
#include "Common/View/Messages.h"
#include "Ui/Alert.h"
#include "Ui/Screen.h"

namespace rovane {
namespace {

constexpr int kMargin = 20;
/// As wide as "选择地区:", so that what is typed lines up with the country's name.
constexpr int kLabelWidth = 70;
constexpr int kShortestPhone = 4;
constexpr int kShortestPassword = 6;
constexpr Duration kCloseDelay = 1s;

const RVUser& user() {
    return RVSession::shared().user();
}

}  // namespace

CountryRow::CountryRow(QString label, QString name) : Button({}, 15), label_(std::move(label)) {
    showName(name);
    setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setPicture("login_down");
    setPicturePosition(PicturePosition::Right, 4);
    onClick([this] {
        Screen::current().endEditing();
        Screen::current().topFullScreenPage()->present(
            std::make_unique<RVCountriesViewController>([self = QPointer(this)](const Country& country) {
                if (!self)
                    return;
                self->code_ = country.code;
                self->showName(country.name);
                callIfSet(self->picked, country);
            }));
    });
}

void CountryRow::showName(const QString& name) {
    setTitle(label_ + "  " + name);
}

void PhoneBindingPage::bindingDone() {
    if (afterBinding)
        afterBinding();
    else
        goBack();
}

RVBindingPhoneViewController::RVBindingPhoneViewController()
    : RVBindingPhoneViewController(
          {.title = "绑定手机", .tip = "需要绑定手机才能领取奖励", .commit = "提交"}) {}

RVBindingPhoneViewController::RVBindingPhoneViewController(const Wording& wording)
    : PhoneBindingPage(wording.title) {
    if (!wording.tip.isEmpty())
        addTip(wording.tip);
    phoneNumTF_ = addField("请输入您的手机号", 20, 20);
    phoneNumTF_->field()->setDigitsOnly();
    phoneNumTF_->setTrailingView(verifyBtn_, 100);
    verifyBtn_->setCountRule({.holdsZero = true});
    countryBtn_ = form()->addRow<CountryRow>(FormField::kHeight, 10, kMargin);
    verifyCodeTF_ = addField("验证码是六位数字", 6);
    verifyCodeTF_->field()->setDigitsOnly();
    verifyCodeTF_->setLeadingView(new Label("验证码:", 15), kLabelWidth);
    verifyBtn_->onClick([this] {
        Screen::current().endEditing();
        if (CommonFunc::isEmptyString(phoneNumTF_->text()))
            return showMessage("请输入手机号");
        UserTool::loadBindPhoneSMSCode(phoneNumTF_->text(), countryBtn_->code(),
                                       request(
                                           [this](const Json&) {
                                               showMessage("发送成功");
                                               verifyBtn_->startCountdown();
                                           },
                                           Refusal::DelayedAlert));
    });
    addPrimaryButton(wording.commit, [this] {
        if (CommonFunc::isEmptyString(verifyCodeTF_->text()))
            return showMessage("请输入验证码");
        showBusy("正在绑定...");
        UserTool::bindPhoneWithMobile(phoneNumTF_->text(), "+" + countryBtn_->code(), verifyCodeTF_->text(),
                                      request([this](const Json&) {
                                          UserTool::getUserInfo(request([this](const Json&) {
                                              emit Notifications::shared().userSignIn();
                                              showMessage("绑定成功");
                                              Clock::after(kCloseDelay, this, [this] { bindingDone(); });
                                          }));
                                      }));
    });
}

MPBindPhoneController::MPBindPhoneController(Action nextStep)
    : RVBindingPhoneViewController({.title = "绑定手机号", .commit = "下一步"}) {
    afterBinding = std::move(nextStep);
}

RVVerifyBindingViewController::RVVerifyBindingViewController() : AccountFormPage("验证手机") {
    addTip("需要验证手机才能领取奖励");
    form()->addRow<Label>(FormField::kHeight, 20, kMargin, "手机号： " + user().bindMobile, 15);
    countryBtn_ = form()->addRow<CountryRow>(FormField::kHeight, 10, kMargin);
    countryBtn_->picked = [this](const Country&) { picked_ = true; };
    verifyCodeTF_ = addField("验证码是六位数字");
    verifyCodeTF_->setLeadingView(new Label("验证码:", 15), kLabelWidth);
    verifyCodeTF_->setTrailingView(verifyBtn_, 100);
    verifyBtn_->setCountRule({.holdsZero = true});
    form()->addRow<Label>(36, 8, kMargin, "请留意来自 400-000-0000 或类似的电话,将为您播报语音验证码", 12,
                          Colors::secondaryText);
    verifyBtn_->onClick([this] {
        Screen::current().endEditing();
        UserTool::loadBindPhoneVoiceCode(user().bindMobile, countryCode(), request([this](const Json&) {
                                             showMessage("发送成功");
                                             verifyBtn_->startCountdown();
                                         }));
    });
    addPrimaryButton(
        "提交",
        [this] {
            if (verifyCodeTF_->text().isEmpty())
                return showMessage("请输入验证码");
            UserTool::commitVerifyInfoWith(
                user().bindMobile, countryCode(), verifyCodeTF_->text(), request([this](const Json&) {
                    showMessage("验证成功");
                    RVSession::shared().updateUser([](RVUser& user) { user.istrust = true; });
                    Clock::after(kCloseDelay, this, [this] { goBack(); });
                }));
        },
        15);
}

QString RVVerifyBindingViewController::countryCode() const {
    // Until a country is picked the code goes with its plus; a pick hands it over bare.
    return picked_ ? countryBtn_->code() : "+86";
}

void RVVerifyBindingViewController::checkBindPhone() {
    if (!user().bindMobile.isEmpty())
        return;
    const bool social = user().loginType != LoginType::Account;
    Alert::show({}, social ? "请先完善账号信息" : "您没有绑定手机,请先绑定手机",
                {{"取消",
                  [self = QPointer(this)] {
                      if (self)
                          self->goBack();
                  }},
                 {"确定", [self = QPointer(this)] {
                      Clock::after(500ms, self.get(), [self] { self->present(bindingPageForUser()); });
                  }}});
}

RVThreeBindingController::RVThreeBindingController() : PhoneBindingPage("绑定洛凡账号") {
    countryBtn_ = form()->addRow<CountryRow>(FormField::kHeight, 20, kMargin, "国家/地区", "中国");
    phoneNumTF_ = addField("请填写手机号码", 24);
    phoneNumTF_->field()->setDigitsOnly();
    phoneNumTF_->setLeadingView(codeLabel_, 50);
    phoneNumTF_->setTrailingView(verityBtn_, 90);
    countryBtn_->picked = [this](const Country& country) { codeLabel_->setText("+" + country.code); };
    vertCodeTF_ = addField("请填写收到的验证码", 6);
    vertCodeTF_->field()->setDigitsOnly();
    // Hidden from the start; the eye reveals it.
    codeTF_ = addField("请输入密码", 20);
    codeTF_->makeSecure();
    addPrimaryButton("注册并登录", [this] { regist(); });
    AgreementRow* agreement =
        addAgreementRow("我已阅读并同意注册协议和隐私政策 >", 14, Colors::secondaryText);
    markBtn_ = agreement->setLead<Button>(Icon{"login_check", "同意注册协议和隐私政策"});
    markBtn_->setPicture("login_checked", Button::Selected);
    markBtn_->setSelected(true);
    markBtn_->onClick([this] { markBtn_->setSelected(!markBtn_->isSelected()); });
    verityBtn_->onClick([this] { sendCode(); });
}

void RVThreeBindingController::sendCode() {
    Screen::current().endEditing();
    if (phoneNumTF_->text().size() < kShortestPhone)
        return CommonFunc::showTip("请填写正确的手机号", this);
    verityBtn_->setEnabled(false);
    if (!RVGlobalObject::shared().isCaptchaVerify())
        return sendCode(std::nullopt);
    // A captcha that is closed or cannot load sent no code, so the button is offered again.
    const auto giveBack = [this] { verityBtn_->setEnabled(true); };
    RVCaptchaVerify::requestCaptchaShowView(
        this, {
                  .captchaSecond = [this](const CaptchaResult& captcha) { sendCode(captcha); },
                  .captchaClosed = giveBack,
                  .captchaFailed = [this] { sendCode(std::nullopt); },
                  .netFailed = giveBack,
              });
}

void RVThreeBindingController::sendCode(const std::optional<CaptchaResult>& captcha) {
    // A sent code keeps the button locked, with no count, until a binding is tried.
    Callbacks callbacks = request([this](const Json& reply) { showMessage(reply["message"].safeString()); });
    callbacks.error = [this](const Json& reply) {
        CommonFunc::clearAllMessages(this);
        verityBtn_->setEnabled(true);
        CommonFunc::showAlert(reply["message"].safeString());
    };
    callbacks.failure = [this] {
        CommonFunc::clearAllMessages(this);
        verityBtn_->setEnabled(true);
        showMessage("请检查网络");
    };
    if (captcha)
        UserTool::loadPhoneRegisterSMSCode(phoneNumTF_->text(), countryCode(), *captcha, callbacks);
    else
        UserTool::loadPhoneRegisterSMSCode(phoneNumTF_->text(), countryCode(), callbacks);
}

void RVThreeBindingController::regist() {
    if (!markBtn_->isSelected())
        return showMessage("请同意隐私条款");
    if (phoneNumTF_->text().isEmpty())
        return showMessage("请输入手机号");
    if (vertCodeTF_->text().isEmpty())
        return showMessage("请输入验证码");
    if (codeTF_->text().size() < kShortestPassword)
        return showMessage("密码长度不符合要求");
    verityBtn_->setEnabled(true);
    showBusy("正在绑定...");
    const QString mobile = phoneNumTF_->text();
    UserTool::addThreePartLoginAccount(
        countryCode(), mobile, codeTF_->text(), vertCodeTF_->text(), request([this, mobile](const Json&) {
            RVSession::shared().updateUser([&mobile](RVUser& user) { user.bindMobile = mobile; });
            bindingDone();
        }));
}

std::unique_ptr<Page> bindingPageForUser() {
    if (user().loginType == LoginType::Account)
        return std::make_unique<RVBindingPhoneViewController>();
    return std::make_unique<RVThreeBindingController>();
}

}  // namespace rovane
