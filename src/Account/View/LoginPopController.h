#pragma once

#include "Account/View/AccountStyles.h"
#include "Account/View/RVLoginBottomView.h"
#include "Ui/Page.h"

namespace rovane {

/// The card that asks a guest to sign in. It signs nobody in itself, and closes on any sign-in.
class LoginPopController : public Page {
public:
    LoginPopController();

    /// Over the page on top.
    static void present(const QString& title);

    void setTitleText(const QString& text) { titleLabel_->setText(text); }
    void setContentText(const QString& text) { contentLabel_->setText(text); }
    /// The close step: also for the close button and a tap beside the card.
    void goBack() override;

    /// Where a social sign-in runs. The gate tips that the platform let the user in and names each
    /// failure; the sign-in page keeps an overlay up until the user is refreshed and names every failure
    /// alike.
    enum class Host { Gate, SignInPage };

    /// Signs in through a social platform, with an overlay over `host` meanwhile. An account that may
    /// still choose its nickname goes on to the nickname page, even when `host` has gone by then;
    /// any other ends with `finished`.
    static void socialSignIn(LoginType type, View* host, Host kind = Host::Gate, Action finished = {});

protected:
    void viewWillAppear() override { setStatusBarStyle(StatusBarStyle::Light); }
    void layoutChildren() override;

private:
    /// How much taller than its one line the reason is: the card grows by as much.
    int titleGrowth() const;
    void userDidSignIn();
    void present(std::unique_ptr<Page> page);

    Button* closeButton_ = add<Button>(Icon{"login_pop_close", "关闭"});
    Label* titleLabel_ = add<Label>("登录后才能参与直播间互动", AccountStyles::popTitle, Qt::AlignCenter);
    Label* contentLabel_ = add<Label>("加入弹幕大军，礼物走一波", AccountStyles::caption, Qt::AlignCenter);
    Button* registerButton_ = add<Button>("注  册", AccountStyles::popRegister);
    Button* loginButton_ = add<Button>("登  录", AccountStyles::popSignIn);
    RVLoginBottomView* platforms_ = add<RVLoginBottomView>(RVLoginBottomView::Host::Gate);
    bool closing_ = false;
};

}  // namespace rovane
