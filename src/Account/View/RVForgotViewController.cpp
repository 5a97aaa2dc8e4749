#include "Account/View/RVForgotViewController.h"

#include "Account/Model/UserTool.h"
#include "Account/View/AccountStyles.h"
#include "Common/Model/Prompter.h"
#include "Common/View/Messages.h"
#include "Common/View/Palette.h"
#include "Common/View/SettingRow.h"
#include "Ui/Pictures.h"
#include "Ui/Screen.h"

namespace rovane {
namespace {

namespace looks = AccountStyles::Recovery;

constexpr int kAccountLength = 24;
constexpr int kPictureCodeLength = 4;
constexpr Duration kAlertDelay = 250ms;

/// A way to prove the account, in the look of the account's other menus. A way that the account lacks
/// is shown, dimmed, and takes no tap.
void addWayRow(FormView* form, const char* icon, const QString& title, Action open) {
    auto* row = form->addRow<SettingRow>(looks::wayRowHeight, 0, 0);
    if (!open)
        row->setOpacity(looks::lackingWayOpacity);
    row->setSetting({.title = title, .icon = Pictures::named(icon), .tapped = std::move(open)});
}

/// What the reply names of a way to recover: nothing when it leaves the way out or gives it as something
/// other than a text.
std::optional<QString> wayOf(const Json& value) {
    if (!value.value().isString())
        return std::nullopt;
    return value.safeString();
}

/// Only a way given as an empty text is one the account lacks. A way that the reply leaves out may still be
/// tried: the platform knows the account by its key and decides.
bool lacks(const std::optional<QString>& way) {
    return way && way->isEmpty();
}

/// The account stands out in the accent between the header's words.
StyledText recoveryHeader(const QString& account) {
    const auto run = [](const QString& text, const QColor& color) {
        return TextRun{.text = text, .color = color, .font = Fonts::of(AccountStyles::formHeader)};
    };
    return {run("您正在为账号 ", Palette::bodyText), run(account, Colors::accent),
            run("  找回密码", Palette::bodyText)};
}

/// Where the code goes: what it is, the phone or the mail, and then the number or the address.
class CodeTargetRow : public View {
public:
    CodeTargetRow(const QString& kind, const QString& target)
        : kind_(add<Label>(kind, looks::targetKind)), target_(add<Label>(target, AccountStyles::formTitle)) {}

protected:
    void layoutChildren() override {
        place(kind_).left(looks::targetKindLeft).width(looks::targetKindWidth).fillHeight();
        place(target_).rightOf(kind_, looks::targetGap).right().fillHeight();
    }

private:
    Label* kind_;
    Label* target_;
};

}  // namespace

RVForgotViewController::RVForgotViewController() : AccountFormPage("找回密码") {
    accountTF_ = addField("请输入您的帐号/手机/邮箱", kAccountLength, 20);
    verifyCodeTF_ = addField("输入图片中的验证码", kPictureCodeLength);
    verifyCodeTF_->setTrailingView(veryCodeBtn_, 80);
    veryCodeBtn_->setAccessibleName("换一张");
    veryCodeBtn_->onTap([this] { veriedImg(); });
    addPrimaryButton(
        "下一步", [this] { goNext(); }, 20);
    connect(verifyCodeTF_->field(), &TextField::submitted, this, &RVForgotViewController::goNext);
    veriedImg();
}

void RVForgotViewController::veriedImg() {
    loadPictureCode(this, veryCodeBtn_, [this](const QString& key) { veriftyCodeKey_ = key; });
}

void RVForgotViewController::goNext() {
    Screen::current().endEditing();
    if (isStepping())
        return;
    if (accountTF_->text().isEmpty())
        return showMessage("请填写账号");
    if (verifyCodeTF_->text().isEmpty())
        return showMessage("请填写验证码");
    showBusy("");
    const QString account = accountTF_->text();
    Callbacks callbacks = stepRequest([this, account](const Json& reply) {
        const Json data = reply["data"];
        const std::optional<QString> mobile = wayOf(data["mobile"]);
        const std::optional<QString> email = wayOf(data["email"]);
        if (lacks(mobile) && lacks(email)) {
            // Nothing is left to do here: the step stays under way until the form goes, a second after
            // the viewer has read why.
            return Clock::after(kAlertDelay, this, [this] {
                Prompter::shared().showAlert("提示", "该账号未绑定手机或邮箱，无法进行找回密码操作", {"确定"},
                                             [self = QPointer(this)](int) {
                                                 if (self)
                                                     Clock::after(1s, self.data(), [self] { self->leave(); });
                                             });
            });
        }
        endStep();
        push(std::make_unique<RVChooseViewController>(account, mobile, email,
                                                      data["findpwdKey"].safeString()));
    });
    // A refused code is used up: the next try needs the new picture.
    callbacks.error = [this, shown = callbacks.error](const Json& reply) {
        veriedImg();
        shown(reply);
    };
    UserTool::findPasswordWithAccount(account, verifyCodeTF_->text(), veriftyCodeKey_, callbacks);
}

RVChooseViewController::RVChooseViewController(const QString& account, std::optional<QString> mobile,
                                               std::optional<QString> email, QString findpwdKey)
    : AccountFormPage("找回密码"),
      mobile_(std::move(mobile)),
      email_(std::move(email)),
      findpwdKey_(std::move(findpwdKey)) {
    form()->setBackground(Colors::pageBackground);
    auto* header = form()->addRow<Label>(100, 0, 0, "", AccountStyles::formHeader, Qt::AlignCenter);
    header->setStyledText(recoveryHeader(account));
    const auto open = [this](RVVerifyViewController::VerifyType type,
                             const std::optional<QString>& way) -> Action {
        if (lacks(way))
            return {};
        return [this, type, target = way.value_or(QString())] {
            push(std::make_unique<RVVerifyViewController>(findpwdKey_, type, target));
        };
    };
    addWayRow(form(), "login_phone", "通过短信找回密码", open(RVVerifyViewController::Mobile, mobile_));
    addWayRow(form(), "login_mail", "通过邮件找回密码", open(RVVerifyViewController::Email, email_));
}

RVVerifyViewController::RVVerifyViewController(QString findpwdKey, VerifyType verifyType,
                                               const QString& topTitle)
    : AccountFormPage("找回密码"), findpwdKey_(std::move(findpwdKey)), verifyType_(verifyType) {
    form()->addRow<CodeTargetRow>(looks::targetHeight, looks::targetTop, 0,
                                  verifyType == Mobile ? "手机 ：" : "邮箱 ：", topTitle);
    codeField_ = form()->addRow<FormField>(looks::codeHeight, looks::codeGap, AccountStyles::formMargin,
                                           "请输入验证码", AccountRules::smsCodeLength);
    codeField_->field()->setDigitsOnly();
    codeField_->setTrailingView(codeButton_, 90, looks::codeButtonHeight);
    codeField_->setLine({.rest = kFaintLine.rest, .gap = looks::codeLineGap});
    // The button keeps its title for the count's first second, and 0 has a second of its own.
    codeButton_->setCountRule({.showsFullCount = false, .holdsZero = true});
    codeButton_->setStyle(AccountStyles::paleCountdown);
    codeButton_->onClick([this] {
        UserTool::verifyWithType(wireType(), findpwdKey_, std::nullopt,
                                 codeRequest(
                                     codeButton_,
                                     [this](const Json& reply) {
                                         showMessage(reply["message"].safeString());
                                         codeButton_->startCountdown();
                                     },
                                     Refusal::DelayedAlert));
    });
    addPrimaryButton(
        "下一步",
        [this] {
            if (isStepping())
                return;
            if (codeField_->text().isEmpty())
                return showMessage("请输入验证码");
            UserTool::verifyWithType(wireType(), findpwdKey_, codeField_->text(),
                                     stepRequest(
                                         [this](const Json& reply) {
                                             endStep();
                                             push(std::make_unique<RVNewPasswordViewController>(
                                                 reply["data"]["identityKey"].safeString(), findpwdKey_));
                                         },
                                         Refusal::DelayedAlert));
        },
        looks::nextGap, looks::nextHeight);
}

RVNewPasswordViewController::RVNewPasswordViewController(QString identityKey, QString findpwdKey)
    : AccountFormPage("设置新密码"),
      identityKey_(std::move(identityKey)),
      findpwdKey_(std::move(findpwdKey)) {
    passwordTF_ = addField("设置新密码", 0, 10);
    passwordTF_->makeSecure();
    confirmPasswordTF_ = addField("再次输入新密码");
    confirmPasswordTF_->makeSecure();
    addPrimaryButton(
        "完成", [this] { completedBtnClicked(); }, 20);
}

void RVNewPasswordViewController::completedBtnClicked() {
    // Once the password is set the step never ends: what is left is to sign in.
    if (isStepping())
        return;
    if (passwordTF_->text().isEmpty())
        return showMessage("请输入新密码");
    if (confirmPasswordTF_->text().isEmpty())
        return showMessage("请重复新密码");
    UserTool::resetPasswordWithPassword(passwordTF_->text(), identityKey_, findpwdKey_,
                                        confirmPasswordTF_->text(),
                                        stepRequest([this](const Json&) { showSucceeded(); }));
}

void RVNewPasswordViewController::showSucceeded() {
    titleLabel()->setText("设置成功");
    auto* done = addContent<FormView>();
    done->addRow<ImageView>(120, 30, -1, "ic_personal_homepage_setting_confirm")->setFixedWidth(120);
    done->addRow<Label>(35, 10, 20, "密码设置成功，请重新登录", AccountStyles::doneNote, Qt::AlignCenter);
    auto* signIn = done->addRow<Button>(44, 20, 20, "马上登录");
    signIn->setStyle(Styles::primaryButton);
    // Closes the sign-in page with the recovery pages.
    signIn->onClick([this] { dismiss(); });
}

}  // namespace rovane
