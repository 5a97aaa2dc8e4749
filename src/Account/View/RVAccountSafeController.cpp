#include "Account/View/RVAccountSafeController.h"

#include "Account/Model/AccountProfile.h"
#include "Account/Model/UserTool.h"
#include "Account/View/AccountStyles.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "Common/Model/CommonFunc.h"
#include "Common/View/SettingRow.h"
#include "Ui/PageStack.h"
#include "Ui/Pictures.h"
#include "Ui/Screen.h"

namespace rovane {
namespace {

namespace looks = AccountStyles::AccountSafety;
namespace checks = AccountStyles::BoundCheck;
namespace binding = AccountStyles::Binding;

constexpr Duration kNextStepDelay = 2s;

/// The checks of what is bound keep their title for the count's first second.
constexpr CodeButton::CountRule kCheckCount{.showsFullCount = false, .holdsZero = true};
/// The bindings show the full count at once.
constexpr CodeButton::CountRule kBindingCount{.showsFullCount = true, .holdsZero = true};
constexpr int kMaskedCharacters = 4;

const RVUser& user() {
    return RVSession::shared().user();
}

void showHud(const QString& text, HudType type = HudType::Success) {
    CommonFunc::showHudTips(text, type);
}

/// What is bound, shown where it could be typed but taking no touch, with no line under it.
void addBoundField(FormView* form, const QString& text, const QString& name) {
    auto* bound = form->addRow<FormField>(FormField::kHeight, AccountStyles::BoundCheck::belowTip,
                                          AccountStyles::formMargin, QString());
    bound->setText(text);
    bound->field()->setEnabled(false);
    bound->field()->setAccessibleName(name);
    bound->setLine({.shown = false});
}

/// The bound phone, large, over the menu.
class PhoneHeader : public View {
public:
    PhoneHeader() : View(Colors::surface) {
        QFont font = Fonts::of(AccountStyles::boundPhone);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
        phone_->setTextFont(font);
        phone_->setText(user().bindMobile);
    }

protected:
    void layoutChildren() override { place(phone_).fillWidth().centerY().height(60); }

private:
    Label* phone_ = add<Label>("", AccountStyles::boundPhone, Qt::AlignCenter);
};

/// A way to keep the account safe: its icon and title, an arrow, and a line from the title to the edge.
class AccountSafeRow : public RVBaseCell {
public:
    AccountSafeRow() { setSeparatorInset(looks::rowIconLeft + looks::rowIconSide + looks::rowTitleGap); }

    void setRow(const Setting& setting) {
        icon_->setPixmap(setting.icon);
        title_->setText(setting.title);
        setAccessibleName(setting.title);
        onTap(setting.tapped);
    }

protected:
    void layoutChildren() override {
        RVBaseCell::layoutChildren();
        place(icon_).size(looks::rowIconSide, looks::rowIconSide).left(looks::rowIconLeft).centerY();
        const int arrowSide = qRound(height() * looks::rowArrowShare);
        place(arrow_).size(arrowSide, arrowSide).right(0).centerY();
        place(title_).rightOf(icon_, looks::rowTitleGap).leftOf(arrow_).fillHeight();
    }

private:
    ImageView* icon_ = add<ImageView>(QString(), ContentMode::Center);
    Label* title_ = add<Label>("", AccountStyles::safetyRowTitle);
    ImageView* arrow_ = add<ImageView>("mine_arrow", ContentMode::Center);
};

}  // namespace

RVAccountSafeController::RVAccountSafeController() {
    addBackTypeNavBar("账号与安全");
}

void RVAccountSafeController::reloadRows() {
    const QString email = user().bindEmail;
    const bool hasEmail = !CommonFunc::isEmptyString(email);
    std::vector<Setting> rows{
        {.title = "修改登录密码",
         .icon = Pictures::named("ic_mima"),
         .tapped = [this] { push(std::make_unique<RVVerifyController>()); }},
        {.title = "重置绑定手机",
         .icon = Pictures::named("ic_phone"),
         .tapped = [this] { push(std::make_unique<RVChangeCheckController>()); }},
        {.title = hasEmail ? email : "绑定安全邮箱",
         .icon = Pictures::named("ic_mail"),
         .tapped =
             [this, hasEmail] {
                 if (hasEmail)
                     push(std::make_unique<RVVerifyEmailController>());
                 else
                     push(std::make_unique<RVBindEmailController>(false));
             }},
    };
    const auto shared = std::make_shared<std::vector<Setting>>(std::move(rows));
    ListSection menu{
        .count = countOf(*shared),
        .rowLength = looks::rowHeight,
        .header = {.length = looks::headerHeight, .view = cellsOf<PhoneHeader>()},
        .cells =
            cellsOf<AccountSafeRow>([shared](AccountSafeRow& cell, int row) { cell.setRow((*shared)[row]); }),
    };
    list_->setSections({std::move(menu)});
}

RVVerifyController::RVVerifyController() : AccountFormPage("验证手机") {
    addTip("需要验证手机才能设置登录密码");
    addBoundField(form(), user().bindMobile, "绑定手机");
    codeField_ = addCodeField("六位数字验证码", codeButton_, 6, checks::codeButtonHeight);
    codeButton_->setCountRule(kCheckCount);
    codeButton_->onClick([this] {
        showHud("正在获取验证码...", HudType::Busy);
        UserTool::bbBindingPhoneWithCode(QString(), user().bindMobile, QString(),
                                         codeRequest(
                                             codeButton_,
                                             [this](const Json&) {
                                                 showHud("已发送短信验证码", HudType::Information);
                                                 codeButton_->startCountdown();
                                             },
                                             Refusal::Hud));
    });
    addPrimaryButton(
        "验证手机",
        [this] {
            if (isStepping())
                return;
            if (codeField_->text().isEmpty())
                return showMessage("请输入验证码");
            showHud("正在验证...", HudType::Busy);
            UserTool::bbBindingPhoneWithCode(
                codeField_->text(), user().bindMobile, QString(),
                stepRequest(
                    [this](const Json& reply) {
                        showHud("验证成功");
                        const QString key = reply["data"]["checkKey"].safeString();
                        goOnAfter(kNextStepDelay, [this, key] {
                            push(std::make_unique<RVSetPswController>(
                                RVSetPswController::Mode::AfterVerification, key));
                        });
                    },
                    Refusal::Hud));
        },
        checks::confirmGap);
}

RVSetPswController::RVSetPswController(Mode mode, QString checkKey)
    : AccountFormPage("设置密码"), checkKey_(std::move(checkKey)) {
    setSwipeBackWidth(0);
    addTip(mode == Mode::AfterBinding ? "为了您的账号安全，请设置登录密码"
                                      : QString("当前账号: %1").arg(user().account));
    first_ = addField("设置登录密码", 0, 10);
    first_->makeSecure();
    second_ = addField("确认新密码");
    second_->makeSecure();
    connect(second_->field(), &TextField::submitted, this, &RVSetPswController::commitResetPsw);
    addPrimaryButton(
        "提交", [this] { commitResetPsw(); }, 20);
}

void RVSetPswController::goBack() {
    if (PageStack* pages = stack())
        pages->popToRoot();
}

void RVSetPswController::commitResetPsw() {
    Screen::current().endEditing();
    if (isStepping())
        return;
    if (first_->text().isEmpty())
        return showMessage("请输入新密码");
    if (second_->text().isEmpty())
        return showMessage("请重复新密码");
    if (first_->text() != second_->text())
        return showMessage("两次输入的密码不一致");
    showHud("正在操作中...", HudType::Busy);
    UserTool::bbSetPswWithCheckKey(checkKey_, first_->text(), second_->text(),
                                   stepRequest(
                                       [this](const Json&) {
                                           showHud("密码修改成功");
                                           goOnAfter(kNextStepDelay, [this] { goBack(); });
                                       },
                                       Refusal::Hud));
}

RVPhoneBindController::RVPhoneBindController() : AccountFormPage("绑定手机") {
    bindView_->verifyBtn()->setCountRule(kBindingCount);
    const auto countryCode = [this] { return bindView_->countryBtn()->code(); };
    connect(bindView_, &BindInfoView::bindViewRequestVerifyCode, this,
            [this, countryCode](const QString& mobile) {
                showHud("正在请求验证码...", HudType::Busy);
                UserTool::bbBindingPhoneWithCode(QString(), mobile, countryCode(),
                                                 codeRequest(
                                                     bindView_->verifyBtn(),
                                                     [this](const Json&) {
                                                         showHud("发送验证码成功");
                                                         bindView_->verifyBtn()->startCountdown();
                                                     },
                                                     Refusal::Hud));
            });
    connect(bindView_, &BindInfoView::bindViewCommitBinding, this,
            [this, countryCode](const QString& mobile, const QString& code) {
                if (isStepping())
                    return;
                showHud("正在绑定...", HudType::Busy);
                UserTool::bbBindingPhoneWithCode(
                    code, mobile, countryCode(),
                    stepRequest(
                        [this](const Json& reply) {
                            const QString key = reply["data"]["checkKey"].safeString();
                            UserTool::getUserInfo(stepRequest(
                                [this, key](const Json&) {
                                    showHud("绑定成功");
                                    goOnAfter(kNextStepDelay, [this, key] {
                                        if (!CommonFunc::isEmptyString(user().account))
                                            return leave();
                                        push(std::make_unique<RVSetPswController>(
                                            RVSetPswController::Mode::AfterBinding, key));
                                    });
                                },
                                Refusal::Hud));
                        },
                        Refusal::Hud));
            });
}

QString maskedAddress(const QString& address) {
    // An address shorter than the mask has everything after its first character hidden.
    if (address.size() <= kMaskedCharacters)
        return address.left(1) + QString(std::max<qsizetype>(0, address.size() - 1), '*');
    return address.left(1) + QString(kMaskedCharacters, '*') + address.mid(1 + kMaskedCharacters);
}

RVBindEmailController::RVBindEmailController(bool isReset) : AccountFormPage("绑定邮箱"), isReset_(isReset) {
    bindView_->verifyBtn()->setCountRule(kBindingCount);
    connect(bindView_, &BindInfoView::bindViewRequestVerifyCode, this, [this](const QString& email) {
        showHud("正在获取验证码", HudType::Busy);
        UserTool::bindEmailWithEmail(email, std::nullopt,
                                     codeRequest(
                                         bindView_->verifyBtn(),
                                         [this](const Json&) {
                                             showHud("验证码已发送至您的邮箱");
                                             bindView_->verifyBtn()->startCountdown();
                                         },
                                         Refusal::Hud));
    });
    connect(bindView_, &BindInfoView::bindViewCommitBinding, this,
            [this](const QString& email, const QString& code) {
                if (isStepping())
                    return;
                UserTool::bindEmailWithEmail(
                    email, code,
                    stepRequest(
                        [this, email](const Json&) {
                            // The next reload of the user stores the address.
                            AccountProfile::setBindEmailForThisRun(maskedAddress(email));
                            showHud("绑定成功");
                            goOnAfter(kNextStepDelay, [this] {
                                PageStack* pages = stack();
                                // A reset also skips the page that proved the old address.
                                if (isReset_ && pages && pages->depth() >= 3)
                                    return pages->popToDepth(pages->depth() - 2);
                                leave();
                            });
                        },
                        Refusal::Hud));
            });
}

RVVerifyEmailController::RVVerifyEmailController() : AccountFormPage("验证邮箱") {
    addTip("需要验证已绑邮箱才能重置绑定邮箱");
    addBoundField(form(), user().bindEmail, "绑定邮箱");
    codeField_ = addCodeField("六位数字验证码", codeButton_, 6, checks::codeButtonHeight);
    codeButton_->setCountRule(kCheckCount);
    codeButton_->onClick([this] {
        showHud("正在获取验证码...", HudType::Busy);
        UserTool::checkBindEmailWithCode(std::nullopt, codeRequest(
                                                           codeButton_,
                                                           [this](const Json&) {
                                                               showHud("已发送验证码");
                                                               codeButton_->startCountdown();
                                                           },
                                                           Refusal::Hud));
    });
    addPrimaryButton(
        "验证邮箱",
        [this] {
            if (isStepping())
                return;
            if (codeField_->text().isEmpty())
                return showMessage("请输入验证码");
            showHud("正在验证...", HudType::Busy);
            UserTool::checkBindEmailWithCode(codeField_->text(),
                                             stepRequest(
                                                 [this](const Json&) {
                                                     showHud("验证成功");
                                                     goOnAfter(kNextStepDelay, [this] {
                                                         push(std::make_unique<RVBindEmailController>(true));
                                                     });
                                                 },
                                                 Refusal::Hud));
        },
        checks::confirmGap);
}

RVChangeCheckController::RVChangeCheckController() : AccountFormPage("用户验证") {
    addTip("验证码将发送到您的绑定手机和邮箱");
    // Narrower than the other forms, with lower fields whose lines lie a little below them.
    const auto addChangeField = [this](int gapAbove, const QString& placeholder, int maxLength) {
        auto* field = form()->addRow<FormField>(checks::changeFieldHeight + checks::changeLineGap + 1,
                                                gapAbove, checks::changeMargin, placeholder, maxLength);
        field->setLine({.gap = checks::changeLineGap});
        field->field()->setDigitsOnly();
        return field;
    };
    phoneTf_ = addChangeField(checks::belowTip, "请输入已绑定的手机号", 20);
    phoneTf_->setLeadingView(new ImageView("ic_phone"), looks::iconSide);
    emailLab_ = form()->addRow<Label>(checks::changeFieldHeight, checks::emailGap, checks::changeMargin, "",
                                      AccountStyles::formNote);
    verifyCodeTf_ = addChangeField(checks::codeGap, "六位数字验证码", AccountRules::smsCodeLength);
    verifyCodeTf_->setTrailingView(verifyCodeBtn_, 90, checks::codeButtonHeight);
    verifyCodeBtn_->setCountRule(kCheckCount);
    verifyCodeBtn_->onClick([this] {
        Screen::current().endEditing();
        showHud("获取验证码中...", HudType::Busy);
        UserTool::checkBindMobileWithPhoneNum(phoneTf_->text(), QString("+86"), std::nullopt,
                                              codeRequest(
                                                  verifyCodeBtn_,
                                                  [this](const Json&) {
                                                      showHud("验证码发送成功");
                                                      verifyCodeBtn_->startCountdown();
                                                  },
                                                  Refusal::Hud));
    });
    const auto verify = [this] {
        if (isStepping())
            return;
        if (CommonFunc::isEmptyString(phoneTf_->text()))
            return showMessage("请输入已绑定手机号");
        if (CommonFunc::isEmptyString(verifyCodeTf_->text()))
            return showMessage("请输入验证码");
        showHud("正在验证...", HudType::Busy);
        UserTool::checkBindMobileWithPhoneNum(
            phoneTf_->text(), std::nullopt, verifyCodeTf_->text(),
            stepRequest(
                [this](const Json&) {
                    showHud("验证成功");
                    goOnAfter(kNextStepDelay, [this] { push(std::make_unique<RVChangeBindController>()); });
                },
                Refusal::Hud));
    };
    connect(verifyCodeTf_->field(), &TextField::submitted, this, verify);
    addPrimaryButton("验 证", verify, checks::verifyGap, kButtonHeight, checks::changeMargin);
    requestUserInfo();
}

void RVChangeCheckController::requestUserInfo() {
    showHud("数据加载中...", HudType::Busy);
    UserTool::getUserInfo(request(
        [this](const Json&) {
            CommonFunc::hudTipsDismiss();
            const QString email = user().bindEmail;
            emailLab_->setStyledText({TextRun::picture("ic_mail", {looks::iconSide, looks::iconSide}),
                                      {.text = email.isEmpty() ? "您还没绑定邮箱" : email}});
        },
        Refusal::Hud));
}

RVChangeBindController::RVChangeBindController() : AccountFormPage("重置绑定手机") {
    phoneTF_ = addPhoneField("输入手机号码", countryBtn_, 20, binding::firstRowGap);
    verifyTF_ =
        addCodeField("输入验证码", verifyBtn_, AccountRules::smsCodeLength, binding::codeButtonHeight);
    verifyBtn_->setCountRule(kBindingCount);
    imgverifyTF_ = addField("输入图片验证码");
    verifyImg_->setBorder(binding::pictureCodeBorder);
    imgverifyTF_->setTrailingView(verifyImg_, 90, binding::codeButtonHeight);
    for (FormField* field : {phoneTF_, verifyTF_, imgverifyTF_})
        field->setLine(kFaintLine);
    verifyImg_->setAccessibleName("换一张");
    verifyImg_->onTap([this] { loadCaptcha(); });
    connect(imgverifyTF_->field(), &TextField::submitted, this, &RVChangeBindController::commit);
    addPrimaryButton(
        "绑定", [this] { commit(); }, 35);
    verifyBtn_->onClick([this] {
        Screen::current().endEditing();
        if (CommonFunc::isEmptyString(phoneTF_->text()))
            return showMessage("请输入手机号");
        showHud("正在获取验证码...", HudType::Busy);
        UserTool::loadBindPhoneSMSCode(phoneTF_->text(), countryBtn_->code(),
                                       codeRequest(
                                           verifyBtn_,
                                           [this](const Json&) {
                                               showHud("发送成功");
                                               verifyBtn_->startCountdown();
                                           },
                                           Refusal::Hud));
    });
    loadCaptcha();
}

void RVChangeBindController::loadCaptcha() {
    UserTool::loadVeriftyCode(request(
        [this](const Json& reply) {
            verifyImg_->downloadImage(reply["data"]["img"].safeString(), "code.jpg");
            veriftyCodeKey_ = reply["data"]["captchaKey"].safeString();
        },
        Refusal::Hud));
}

void RVChangeBindController::commit() {
    Screen::current().endEditing();
    if (isStepping())
        return;
    if (phoneTF_->text().isEmpty())
        return showMessage("请输入手机号");
    if (verifyTF_->text().size() != 6)
        return showMessage("请输入六位数字验证码");
    showHud("正在绑定手机...", HudType::Busy);
    UserTool::changeBindPhoneWithMobile(phoneTF_->text(), countryBtn_->code(), verifyTF_->text(),
                                        imgverifyTF_->text(), veriftyCodeKey_,
                                        stepRequest(
                                            [this](const Json&) {
                                                UserTool::getUserInfo({.owner = &RVGlobalObject::shared()});
                                                showHud("绑定成功");
                                                goOnAfter(kNextStepDelay, [this] {
                                                    if (PageStack* pages = stack())
                                                        pages->popToRoot();
                                                });
                                            },
                                            Refusal::Hud));
}

}  // namespace rovane
