#include "Account/View/BindingPhonePages.h"

#include "Account/Model/AccountProfile.h"
#include "Account/Model/UserTool.h"
#include "Account/View/AccountStyles.h"
#include "Account/View/RVCaptchaVerify.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Notifications.h"
#include "Common/Model/Router.h"
#include "Common/View/Messages.h"
#include "Common/View/Styles.h"
#include "Ui/Alert.h"
#include "Ui/Screen.h"

#include <QLineEdit>

namespace rovane {
namespace {

namespace looks = AccountStyles::BindingPhone;

constexpr Duration kCloseDelay = 1s;
/// The number that places the voice calls.
constexpr auto kServiceNumber = "400-000-0000";

/// Two views in one row, 10 points apart: one as wide as given, the other taking the rest.
class SideBySide : public View {
public:
    enum class Fixed { First, Second };

    SideBySide(View* first, View* second, Fixed fixed, int width)
        : first_(first), second_(second), fixed_(fixed), width_(width) {
        attach(first);
        attach(second);
    }

protected:
    void layoutChildren() override {
        const int rest = width() - width_ - looks::sideBySideGap;
        const int firstWidth = fixed_ == Fixed::First ? width_ : rest;
        place(first_).left().fillHeight().width(firstWidth);
        place(second_).rightOf(first_, looks::sideBySideGap).right().fillHeight();
    }

private:
    View* first_;
    View* second_;
    Fixed fixed_;
    int width_;
};

/// The bound number, and the button that has it called at the row's right end.
class BoundPhoneRow : public View {
public:
    BoundPhoneRow(const QString& phone, Button* button)
        : phone_(add<Label>("手机号： " + phone, AccountStyles::boxLabel)), button_(button) {
        attach(button);
    }

protected:
    void layoutChildren() override {
        place(button_).right(looks::boxMargin).width(looks::sendCodeWidth).centerY().height(looks::rowHeight);
        place(phone_).left(looks::boundPhoneInset).leftOf(button_).fillHeight();
    }

private:
    Label* phone_;
    Button* button_;
};

const RVUser& user() {
    return RVSession::shared().user();
}

/// The phone's icon with the reason beside it, at the top of the boxed pages.
void addPhoneTip(FormView* form, const QString& reason) {
    auto* tip = form->addRow<Label>(looks::tipHeight, 0, looks::boxMargin, "", AccountStyles::bindTip);
    tip->setStyledText(
        {TextRun::picture("ic_phone", {looks::tipHeight, looks::tipHeight}), {.text = reason}});
}

/// A field in a rounded box.
void makeBox(TextField* field) {
    field->setBackground(Colors::surface);
    field->setBorder(AccountStyles::fieldBorder);
    field->setCornerRadius(looks::corner);
    field->setPadding(looks::fieldPadding);
}

/// The country's name, centred on a grey box.
void makeBox(CountryRow* country) {
    country->setPicture({});
    country->setContentAlignment(Qt::AlignCenter);
    country->setFill(AccountStyles::areaCodeFill);
    country->setCornerRadius(looks::corner);
}

/// A boxed row: what it asks for, and the box that takes it.
void addLabelledBox(FormView* form, const QString& label, const TextStyle& style, View* box) {
    form->addRow<SideBySide>(looks::rowHeight, looks::rowGap, looks::boxMargin, new Label(label, style), box,
                             SideBySide::Fixed::First, looks::boxLabelWidth);
}

}  // namespace

CountryRow::CountryRow(QString label, QString name)
    : Button({}, AccountStyles::fieldLabel), label_(std::move(label)) {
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
                emit self->picked(country);
            }));
    });
}

void CountryRow::showName(const QString& name) {
    setTitle(label_.isEmpty() ? name : label_ + "  " + name);
}

void PhoneBindingPage::sendBindingCode(const QString& phone, const QString& countryCode, CodeButton* button,
                                       Action sent) {
    Screen::current().endEditing();
    if (CommonFunc::isEmptyString(phone))
        return showMessage("请输入手机号");
    UserTool::loadBindPhoneSMSCode(phone, countryCode,
                                   codeRequest(
                                       button,
                                       [this, button, sent = std::move(sent)](const Json&) {
                                           showMessage("发送成功");
                                           button->startCountdown();
                                           callIfSet(sent);
                                       },
                                       Refusal::DelayedAlert));
}

void PhoneBindingPage::bindPhone(const QString& phone, const QString& countryCode, const QString& code) {
    Screen::current().endEditing();
    if (isStepping())
        return;
    if (CommonFunc::isEmptyString(code))
        return showMessage("请输入验证码");
    showBusy("正在绑定...");
    UserTool::bindPhoneWithMobile(phone, "+" + countryCode, code, stepRequest([this](const Json&) {
                                      UserTool::getUserInfo(stepRequest([this](const Json&) {
                                          emit Notifications::shared().userSignIn();
                                          showMessage("绑定成功");
                                          goOnAfter(kCloseDelay, [this] { bindingDone(); });
                                      }));
                                  }));
}

void PhoneBindingPage::bindingDone() {
    if (afterBinding)
        afterBinding();
    else
        goBack();
}

void BoxedPhoneBindingPage::addBoxes(const BoxedLook& look) {
    for (TextField* field : {phoneNumTF_, verifyCodeTF_}) {
        makeBox(field);
        field->setDigitsOnly();
        field->setClearable();
    }
    phoneNumTF_->setMaxLength(20);
    verifyCodeTF_->setMaxLength(6);
    verifyCodeTF_->editor()->setAlignment(Qt::AlignCenter);

    verifyBtn_->setStyle(look.codeButton);
    verifyBtn_->setCountRule({.holdsZero = true});
    makeBox(countryBtn_);

    form()->addRow<SideBySide>(looks::rowHeight, look.gapAbove, looks::boxMargin, phoneNumTF_, verifyBtn_,
                               SideBySide::Fixed::Second, looks::sendCodeWidth);
    addLabelledBox(form(), "选择地区:", look.labels, countryBtn_);
    addLabelledBox(form(), "验证码:", look.labels, verifyCodeTF_);
    auto* bind = form()->addRow<Button>(look.bindHeight, looks::bindGap, looks::boxMargin, look.bindTitle);
    bind->setStyle(Styles::primaryButton);
    bind->onClick([this] { bindPhone(phoneNumTF_->text(), countryBtn_->code(), verifyCodeTF_->text()); });
}

void BoxedPhoneBindingPage::sendCode(Action sent) {
    sendBindingCode(phoneNumTF_->text(), countryBtn_->code(), verifyBtn_, std::move(sent));
}

RVBindingPhoneViewController::RVBindingPhoneViewController() : BoxedPhoneBindingPage("绑定手机") {
    addPhoneTip(form(), "需要绑定手机才能领取奖励");
    addBoxes({.gapAbove = looks::belowTip,
              .labels = AccountStyles::boxLabel,
              .codeButton = AccountStyles::bindCodeButton,
              .bindTitle = "提交",
              .bindHeight = looks::bindHeight});
    codeButton()->onClick([this] { sendCode(); });
}

MPBindPhoneController::MPBindPhoneController(Action nextStep) : BoxedPhoneBindingPage("绑定手机号") {
    afterBinding = std::move(nextStep);
    addBoxes({.gapAbove = looks::applicationTop,
              .labels = AccountStyles::fieldLabel,
              .codeButton = AccountStyles::sendCodeButton,
              .bindTitle = "下一步",
              .bindHeight = looks::applicationBindHeight});
    // Once a count is over the button is offered again in a lighter blue.
    codeButton()->onClick(
        [this] { sendCode([this] { codeButton()->setFill(AccountStyles::sendCodeAgain); }); });
}

RVVerifyBindingViewController::RVVerifyBindingViewController() : AccountFormPage("验证手机") {
    addPhoneTip(form(), "需要验证手机才能领取奖励");
    verifyBtn_->setStyle(AccountStyles::bindCodeButton);
    verifyBtn_->setCountRule({.holdsZero = true});
    form()->addRow<BoundPhoneRow>(looks::rowHeight, looks::belowTip, 0, user().bindMobile, verifyBtn_);
    makeBox(countryBtn_);
    addLabelledBox(form(), "选择地区:", AccountStyles::boxLabel, countryBtn_);
    connect(countryBtn_, &CountryRow::picked, this, [this] { picked_ = true; });
    // The code is read out, so it is typed as heard: any keys, any length.
    makeBox(verifyCodeTF_);
    verifyCodeTF_->editor()->setAlignment(Qt::AlignCenter);
    addLabelledBox(form(), "验证码:", AccountStyles::boxLabel, verifyCodeTF_);
    auto* hint = form()->addRow<Label>(looks::rowHeight, looks::voiceHintGap, looks::boxMargin, "",
                                       AccountStyles::voiceHint);
    hint->setMaxLines(0);
    hint->setStyledText({{.text = "请留意来自"},
                         {.text = kServiceNumber, .color = Colors::accent},
                         {.text = "或类似的电话,将为您播报语音验证码"}});
    verifyBtn_->onClick([this] {
        Screen::current().endEditing();
        UserTool::loadBindPhoneVoiceCode(user().bindMobile, countryCode(),
                                         codeRequest(verifyBtn_, [this](const Json&) {
                                             showMessage("发送成功");
                                             verifyBtn_->startCountdown();
                                         }));
    });
    addPrimaryButton(
        "提交", [this] { commit(); }, looks::bindGap, looks::verifyHeight, looks::boxMargin);
}

void RVVerifyBindingViewController::commit() {
    if (isStepping())
        return;
    if (verifyCodeTF_->text().isEmpty())
        return showMessage("请输入验证码");
    UserTool::commitVerifyInfoWith(user().bindMobile, countryCode(), verifyCodeTF_->text(),
                                   stepRequest([this](const Json&) {
                                       showMessage("验证成功");
                                       AccountProfile::markTrusted();
                                       goOnAfter(kCloseDelay, [this] { goBack(); });
                                   }));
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
    countryBtn_ =
        form()->addRow<CountryRow>(FormField::kHeight, 20, AccountStyles::formMargin, "国家/地区", "中国");
    phoneNumTF_ = addField("请填写手机号码", 24);
    phoneNumTF_->field()->setDigitsOnly();
    phoneNumTF_->setLeadingView(codeLabel_, 50);
    phoneNumTF_->setTrailingView(verityBtn_, 90);
    connect(countryBtn_, &CountryRow::picked, this,
            [this](const Country& country) { codeLabel_->setText("+" + country.code); });
    vertCodeTF_ = addField("请填写收到的验证码", 6);
    vertCodeTF_->field()->setDigitsOnly();
    // Hidden from the start; the eye reveals it.
    codeTF_ = addField("请输入密码", 20);
    codeTF_->makeSecure();
    addPrimaryButton("注册并登录", [this] { regist(); });
    AgreementRow* agreement = addAgreementRow("我已阅读并同意注册协议和隐私政策 >", AccountStyles::doneNote);
    markBtn_ = agreement->setLead<Button>(Icon{"login_check", "同意注册协议和隐私政策"});
    markBtn_->setPicture("login_checked", Button::Selected);
    markBtn_->setSelected(true);
    markBtn_->onClick([this] { markBtn_->setSelected(!markBtn_->isSelected()); });
    verityBtn_->onClick([this] { sendCode(); });
}

void RVThreeBindingController::sendCode() {
    Screen::current().endEditing();
    if (phoneNumTF_->text().size() < AccountRules::shortestPhone)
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
    if (codeTF_->text().size() < AccountRules::shortestPassword)
        return showMessage("密码长度不符合要求");
    verityBtn_->setEnabled(true);
    showBusy("正在绑定...");
    const QString mobile = phoneNumTF_->text();
    UserTool::addThreePartLoginAccount(countryCode(), mobile, codeTF_->text(), vertCodeTF_->text(),
                                       request([this, mobile](const Json&) {
                                           AccountProfile::setBindMobile(mobile);
                                           bindingDone();
                                       }));
}

std::unique_ptr<Page> bindingPageForUser() {
    if (user().loginType == LoginType::Account)
        return std::make_unique<RVBindingPhoneViewController>();
    return std::make_unique<RVThreeBindingController>();
}

}  // namespace rovane
