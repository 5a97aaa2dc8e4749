#pragma once

#include "Common/View/CodeButton.h"
#include "Records/Json.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/TextField.h"

namespace rovane {

class Popup;

/// The SMS check that the platform may ask for before a viewer spends in a room: a code sent to the bound
/// phone, typed back for that room.
class RVSafePayController : public View {
public:
    explicit RVSafePayController(const QString& roomId);

    static Popup* present(const QString& roomId);

    CodeButton* verifyBtn() const { return verifyBtn_; }
    TextField* verifyCodeTF() const { return verifyCodeTF_; }

protected:
    void layoutChildren() override;

private:
    void verifyBtnClicked();
    void commitBtnClicked();
    void close();

    QString roomId_;
    Label* title_;
    Button* close_;
    ImageView* icon_ = add<ImageView>("ic_phone");
    Label* headline_;
    Label* phoneLabel_;
    CodeButton* verifyBtn_ = add<CodeButton>("获取验证码", "%1s重新发送", Styles::largeCodeButtonTitle);
    Label* codeLabel_;
    TextField* verifyCodeTF_;
    Button* commitBtn_;
    Lifetime requests_;
};

/// What the client does when the platform holds back a viewer's spending.
namespace RVSafePayTool {

// Each hands back what it shows.

/// The SMS check; an account without a bound phone is asked to bind one first.
View* didRecivedSafeNoti(const QString& roomId, bool entrance);
/// The platform has texted the bound phone and hands the code, which goes to the clipboard.
View* didRecivedGoldUpCheck(const Json& notice, bool entrance);
/// With `entrance`, the alert offers the binding page.
View* showUnBindAlert(const QString& message, bool entrance);

}  // namespace RVSafePayTool

}  // namespace rovane
