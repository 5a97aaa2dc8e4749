#include "Account/View/AccountForm.h"

#include "Account/Model/AccountRoutes.h"
#include "Account/Model/UserTool.h"
#include "Account/View/AccountStyles.h"
#include "Account/View/PhoneAreaCodePicker.h"
#include "Common/Model/Router.h"
#include "Common/View/Messages.h"
#include "Ui/Screen.h"

namespace rovane {
namespace {

namespace looks = AccountStyles::Form;

constexpr auto kNoNetwork = "请检查网络";
constexpr Duration kAlertDelay = 250ms;

}  // namespace

void FormView::layoutChildren() {
    int top = 0;
    for (const Row& row : rows_) {
        if (row.view->isHidden())
            continue;
        top += row.gapAbove;
        if (row.margin < 0)
            place(row.view).centerX().top(top).height(row.height);
        else
            place(row.view).fillWidth(row.margin).top(top).height(row.height);
        top += row.height;
    }
}

void loadPictureCode(View* view, WebImageView* image, std::function<void(const QString&)> keyed) {
    const Action failed = [view] { CommonFunc::showMessage(kNoNetwork, view); };
    UserTool::loadVeriftyCode({
        .owner = view,
        .success =
            [image, keyed](const Json& reply) {
                image->downloadImage(reply["data"]["img"].safeString(), "code.jpg");
                keyed(reply["data"]["captchaKey"].safeString());
            },
        .error = [failed](const Json&) { failed(); },
        .failure = failed,
    });
}

void alertLater(QObject* owner, const Json& reply) {
    Clock::after(kAlertDelay, owner,
                 [message = reply["message"].safeString()] { CommonFunc::showAlert(message); });
}

AreaCodeButton::AreaCodeButton(QString code)
    : Button("+" + code, AccountStyles::formTitle), code_(std::move(code)) {
    setPicture("login_down");
    setPicturePosition(PicturePosition::Right, 2);
    // Starts where the other fields' texts start, whatever the code's length.
    setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAccessibleName("选择国家和地区");
    onClick([this] {
        Screen::current().endEditing();
        Screen::current().topFullScreenPage()->push(std::make_unique<PhoneAreaCodePicker>(
            RVCodeChooseTheme(), [self = QPointer<AreaCodeButton>(this)](const Country& country) {
                if (!self)
                    return;
                self->code_ = country.code;
                self->setTitle("+" + country.code);
                emit self->picked(country);
            }));
    });
}

AccountFormPage::AccountFormPage(const QString& title) : RVBaseViewController(Colors::surface) {
    addBackTypeNavBar(title);
}

RVAccTipView* AccountFormPage::addTip(const QString& text) {
    return form_->addRow<RVAccTipView>(40, 0, 0, text);
}

FormField* AccountFormPage::addField(const QString& placeholder, int maxLength, int gapAbove) {
    return form_->addRow<FormField>(FormField::kHeight, gapAbove, AccountStyles::formMargin, placeholder,
                                    maxLength);
}

FormField* AccountFormPage::addPhoneField(const QString& placeholder, AreaCodeButton* areaCode, int maxLength,
                                          int gapAbove) {
    FormField* field = addField(placeholder, maxLength, gapAbove);
    field->field()->setDigitsOnly();
    field->setLeadingView(areaCode, 75);
    return field;
}

FormField* AccountFormPage::addCodeField(const QString& placeholder, CodeButton* button, int maxLength,
                                         int buttonHeight) {
    FormField* field = addField(placeholder, maxLength);
    field->field()->setDigitsOnly();
    field->setTrailingView(button, 90, buttonHeight);
    return field;
}

Button* AccountFormPage::addPrimaryButton(const QString& title, Action action, int gapAbove, int height,
                                          int margin) {
    auto* button = form_->addRow<Button>(height, gapAbove, margin, title);
    button->setStyle(Styles::primaryButton);
    button->onClick([action = std::move(action)] {
        Screen::current().endEditing();
        action();
    });
    return button;
}

AgreementRow::AgreementRow(const QString& linkText, const TextStyle& link)
    : link_(add<Button>(linkText, link)) {
    link_->onClick([] {
        Screen::current().endEditing();
        Router::shared().open(pages::agreement);
    });
}

void AgreementRow::layoutChildren() {
    if (!lead_) {
        place(link_).left().centerY();
        return;
    }
    place(lead_).left().centerY();
    place(link_).rightOf(lead_, looks::leadGap).centerY();
}

AgreementRow* AccountFormPage::addAgreementRow(const QString& linkText, const TextStyle& link) {
    return form_->addRow<AgreementRow>(looks::agreementHeight, looks::agreementGap, AccountStyles::formMargin,
                                       linkText, link);
}

Callbacks AccountFormPage::request(std::function<void(const Json&)> success, Refusal refusal) {
    return {
        .owner = this,
        .success =
            [this, success = std::move(success)](const Json& reply) {
                CommonFunc::clearAllMessages(this);
                success(reply);
            },
        .error =
            [this, refusal](const Json& reply) {
                CommonFunc::clearAllMessages(this);
                const QString message = reply["message"].safeString();
                if (refusal == Refusal::Message)
                    return showMessage(message);
                if (refusal == Refusal::Hud)
                    return CommonFunc::showHudTips(message, HudType::Error);
                alertLater(this, reply);
            },
        .failure =
            [this, refusal] {
                CommonFunc::clearAllMessages(this);
                if (refusal == Refusal::Hud)
                    return CommonFunc::showHudTips(kNoNetwork, HudType::Error);
                showMessage(kNoNetwork);
            },
    };
}

Callbacks AccountFormPage::stepRequest(std::function<void(const Json&)> success, Refusal refusal) {
    stepping_ = true;
    Callbacks callbacks = request(std::move(success), refusal);
    callbacks.error = [this, shown = std::move(callbacks.error)](const Json& reply) {
        endStep();
        shown(reply);
    };
    callbacks.failure = [this, shown = std::move(callbacks.failure)] {
        endStep();
        shown();
    };
    return callbacks;
}

Callbacks AccountFormPage::codeRequest(CodeButton* button, std::function<void(const Json&)> success,
                                       Refusal refusal) {
    button->setEnabled(false);
    Callbacks callbacks = request(std::move(success), refusal);
    callbacks.error = [button, shown = std::move(callbacks.error)](const Json& reply) {
        button->setEnabled(true);
        shown(reply);
    };
    callbacks.failure = [button, shown = std::move(callbacks.failure)] {
        button->setEnabled(true);
        shown();
    };
    return callbacks;
}

void AccountFormPage::goOnAfter(Duration delay, Action next) {
    Clock::after(delay, this, [this, next = std::move(next)] {
        endStep();
        next();
    });
}

void AccountFormPage::showBusy(const QString& text) {
    CommonFunc::showLoadingMessage(text, this);
}

void AccountFormPage::showMessage(const QString& text) {
    CommonFunc::showMessage(text, this);
}

}  // namespace rovane
