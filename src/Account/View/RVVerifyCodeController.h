#pragma once

#include "Account/View/AccountStyles.h"
#include "Common/View/WebImageView.h"
#include "Ui/Label.h"
#include "Ui/Page.h"
#include "Ui/TextField.h"

namespace rovane {

/// The card that signs in with account, password and the code of a picture.
class RVVerifyCodeController : public Page {
    Q_OBJECT

public:
    RVVerifyCodeController(QString account, QString password);

    /// Over the page on top, as a fading card.
    static RVVerifyCodeController* present(const QString& account, const QString& password);

    void veriedImg();
    void submitClick();

signals:
    /// The user is stored and the sign-in announced.
    void vericodeSuccess();

protected:
    void viewDidAppear() override { verifyCodeTF_->beginEditing(); }
    void layoutChildren() override;

private:
    void gotoLogin();

    QString account_;
    QString password_;
    QString veriftyCodeKey_;
    Label* title_ = add<Label>("验证", AccountStyles::formTitle, Qt::AlignCenter);
    TextField* verifyCodeTF_ = add<TextField>("输入验证码", AccountStyles::fieldLabel);
    WebImageView* veryCodeBtn_ = add<WebImageView>(ContentMode::Fit);
    Button* submit_ = add<Button>("确定");
};

}  // namespace rovane
