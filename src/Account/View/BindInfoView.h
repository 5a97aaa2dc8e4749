#pragma once

#include "Account/View/AccountForm.h"

namespace rovane {

/// The form of the binding pages: a phone number after its area code, or an e-mail address, and a code.
/// It checks what it can on the spot and hands every action to its page.
class BindInfoView : public FormView {
    Q_OBJECT

public:
    explicit BindInfoView(bool isPhone);

    bool isPhone() const { return isPhone_; }
    AreaCodeButton* countryBtn() const { return countryBtn_; }
    CodeButton* verifyBtn() const { return verifyBtn_; }
    FormField* phoneTF() const { return phoneTF_; }
    FormField* verifyTF() const { return verifyTF_; }

    /// The longest phone number, and the longest e-mail address.
    static constexpr int kPhoneLength = 20;
    static constexpr int kEmailLength = 254;

signals:
    void bindViewRequestVerifyCode(const QString& target);
    void bindViewCommitBinding(const QString& target, const QString& code);

private:
    bool isPhone_;
    AreaCodeButton* countryBtn_ = nullptr;
    CodeButton* verifyBtn_ = new CodeButton;
    FormField* phoneTF_;
    FormField* verifyTF_;
};

}  // namespace rovane
