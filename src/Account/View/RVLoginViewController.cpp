#include "Account/View/RVLoginViewController.h"

#include "Account/Model/OtherLoginTool.h"
#include "Account/Model/UserTool.h"
#include "Account/View/AccountStyles.h"
#include "Account/View/LoginPopController.h"
#include "Account/View/RVCaptchaVerify.h"
#include "Account/View/RVForgotViewController.h"
#include "Account/View/RVRegisterViewController.h"
#include "Account/View/RVVerifyCodeController.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "Common/Model/Notifications.h"
#include "Common/View/Messages.h"
#include "Common/View/Palette.h"
#include "Ui/Screen.h"

namespace rovane {
namespace {}  // namespace

RVLoginViewController::RVLoginViewController(Type type) : RVBase2Controller(Colors::surface), type_(type) {
    const bool overseas = type == Type::Overseas;
    titleLabel()->setText(overseas ? "海外手机登录" : "登录");
    navBarView()->addLeftButton(overseas ? Icon{"nav_back", "返回"} : Icon{"ic_login_close", "关闭"},
                                [this] { goBack(); });
    navBarView()->addRightButton("注册", [this] { push(std::make_unique<RVRegisterViewController>()); });

    const RVUser& stored = RVSession::shared().user();
    if (overseas) {
        choosCountryCodeBtn_ = new AreaCodeButton("1");
        accountTextField_->setLeadingView(choosCountryCodeBtn_, 75);
        accountTextField_->field()->setPlaceholder("请输入您的手机号");
        accountTextField_->field()->setDigitsOnly();
    } else {
        accountTextField_->setText(stored.account);
        passwordTextField_->setText(stored.password);
    }
    // A stored password is never shown: the first edit empties it, and only then may the eye reveal.
    isFirstPsw_ = !passwordTextField_->text().isEmpty();
    showSecretBtn_ = passwordTextField_->makeSecure();
    showSecretBtn_->setEnabled(!isFirstPsw_);
    connect(passwordTextField_->field(), &TextInput::editingChanged, this,
            &RVLoginViewController::passwordEditingChanged);
    connect(passwordTextField_->field(), &TextField::submitted, this, &RVLoginViewController::goLogin);

    loginBtn_->setStyle(Styles::primaryButton);
    loginBtn_->onClick([this] { goLogin(); });
    forgetButton_->onClick([this] {
        Screen::current().endEditing();
        push(std::make_unique<RVForgotViewController>());
    });
    if (!overseas) {
        abroadBtn_ = add<Button>("海外手机登录", AccountStyles::secondLink);
        abroadBtn_->onClick([this] { push(std::make_unique<RVLoginViewController>(Type::Overseas)); });
        bottomView_ = add<RVLoginBottomView>(RVLoginBottomView::Host::SignInPage);
        connect(bottomView_, &RVLoginBottomView::loginType, this,
                &RVLoginViewController::quickLoginBtnClicked);
        connect(&Notifications::shared(), &Notifications::userRegisterSucceed, this, [this] { goBack(); });
    }
}

void RVLoginViewController::passwordEditingChanged(bool editing) {
    showSecretBtn_->setEnabled(editing);
    if (editing && isFirstPsw_)
        passwordTextField_->setText({});
    if (!editing)
        isFirstPsw_ = false;
}

QString RVLoginViewController::account() const {
    const QString typed = accountTextField_->text();
    if (type_ == Type::Ordinary)
        return typed;
    return QString("%1-%2").arg(choosCountryCodeBtn_->code(), typed.startsWith('0') ? typed.mid(1) : typed);
}

void RVLoginViewController::goLogin() {
    Screen::current().endEditing();
    if (accountTextField_->text().isEmpty())
        return CommonFunc::showMessage("请输入账号", this);
    if (passwordTextField_->text().isEmpty())
        return CommonFunc::showMessage("请输入密码", this);
    if (usesCaptchaKit())
        requestCaptcha();
    else
        loginByVericode();
}

bool RVLoginViewController::usesCaptchaKit() const {
    const RVGlobalObject& global = RVGlobalObject::shared();
    return global.isCaptchaVerify() && global.isReviewed();
}

void RVLoginViewController::requestCaptcha() {
    const auto fallBack = [this] { loginByVericode(); };
    RVCaptchaVerify::requestCaptchaShowView(
        this, {
                  .captchaSecond = [this](const CaptchaResult& captcha) { seconderyValidate(captcha); },
                  .captchaFailed = fallBack,
                  .netFailed = fallBack,
              });
}

void RVLoginViewController::seconderyValidate(const CaptchaResult& captcha) {
    CommonFunc::showLoadingMessage("正在登录...", this);
    const QString password = passwordTextField_->text();
    UserTool::loginWithAccount(account(), password, captcha,
                               {
                                   .owner = this,
                                   .success =
                                       [this, password](const Json& reply) {
                                           if (!UserTool::signInWithAccountReply(reply, password))
                                               return CommonFunc::clearAllMessages(this);
                                           loginFinished();
                                       },
                                   .error =
                                       [this](const Json& reply) {
                                           CommonFunc::clearAllMessages(this);
                                           alertLater(this, reply);
                                       },
                                   .failure =
                                       [this] {
                                           CommonFunc::clearAllMessages(this);
                                           CommonFunc::showMessage("请检查网络", this);
                                       },
                               });
}

void RVLoginViewController::loginByVericode() {
    RVVerifyCodeController* card = RVVerifyCodeController::present(account(), passwordTextField_->text());
    connect(card, &RVVerifyCodeController::vericodeSuccess, this, [this, card] {
        card->dismiss(true, [self = QPointer(this)] {
            if (self)
                self->loginFinished();
        });
    });
}

void RVLoginViewController::loginFinished() {
    CommonFunc::clearAllMessages(this);
    goBack();
}

void RVLoginViewController::quickLoginBtnClicked(LoginType platform) {
    CommonFunc::showLoadingMessage("", this);
    LoginPopController::socialSignIn(platform, this, LoginPopController::Host::SignInPage,
                                     [self = QPointer(this)] {
                                         if (self)
                                             self->loginFinished();
                                     });
}

void RVLoginViewController::layoutChildren() {
    RVBase2Controller::layoutChildren();
    place(logo_).centerX().top(93);
    place(accountTextField_).fillWidth(AccountStyles::formMargin).below(logo_, 44).height(FormField::kHeight);
    place(passwordTextField_)
        .fillWidth(AccountStyles::formMargin)
        .below(accountTextField_, 15)
        .height(FormField::kHeight);
    place(loginBtn_).fillWidth(AccountStyles::formMargin).below(passwordTextField_, 20).height(45);
    place(forgetButton_).alignRight(loginBtn_).below(loginBtn_, 10);
    if (abroadBtn_)
        place(abroadBtn_).alignLeft(loginBtn_).below(loginBtn_, 10);
    if (bottomView_)
        place(bottomView_).fillWidth().bottom().height(Metrics::screenShortSide * 125 / 320);
}

}  // namespace rovane
