#include "Account/View/LoginPopController.h"

#include "Account/Model/OtherLoginTool.h"
#include "Account/View/AccountStyles.h"
#include "Account/View/RVLoginViewController.h"
#include "Account/View/RVNicknameController.h"
#include "Account/View/RVRegisterViewController.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "Common/Model/DeviceTool.h"
#include "Common/Model/Notifications.h"
#include "Common/View/Messages.h"
#include "Common/View/Palette.h"
#include "Ui/PageStack.h"
#include "Ui/Screen.h"

namespace rovane {
namespace {

namespace looks = AccountStyles::SignInCard;

constexpr auto kSignInFailed = "登录失败";

void openNicknamePage(const QString& platformAvatar, View* host) {
    auto page = std::make_unique<RVNicknameController>();
    page->setIconUrl(platformAvatar);
    page->setNickname(RVSession::shared().user().nickname);
    auto* signInPage = dynamic_cast<RVLoginViewController*>(host);
    if (signInPage && Owner(signInPage).isAlive()) {
        QObject::connect(page.get(), &RVNicknameController::logInPopSuccess, signInPage,
                         [signInPage] { signInPage->dismiss(); });
        return signInPage->push(std::move(page));
    }
    // The gate, or the page that opened it, has closed on the sign-in: the page comes over whatever shows,
    // on a stack of its own that it dismisses when it is done.
    Screen::current().present(std::move(page));
}

}  // namespace

LoginPopController::LoginPopController() {
    // A reason may be written on two lines, such as the room's word on the lower quality it switched to.
    titleLabel_->setMaxLines(0);
    closeButton_->onClick([this] { goBack(); });
    registerButton_->setBorder(Colors::accent);
    registerButton_->setFill(Colors::surface);
    registerButton_->setFill(AccountStyles::pressedTint, Button::Pressed);
    loginButton_->setBorder(Colors::accent);
    loginButton_->setStyle(Styles::accentButton);
    for (Button* button : {registerButton_, loginButton_})
        button->setCornerRadius(3);
    registerButton_->onClick([this] { present(std::make_unique<RVRegisterViewController>()); });
    loginButton_->onClick([this] { present(std::make_unique<RVLoginViewController>()); });
    connect(platforms_, &RVLoginBottomView::loginType, this, [this](LoginType type) {
        CommonFunc::showLoadingMessage("", this);
        socialSignIn(type, this);
    });
    connect(&Notifications::shared(), &Notifications::userSignIn, this, &LoginPopController::userDidSignIn);
}

void LoginPopController::present(const QString& title) {
    auto gate = std::make_unique<LoginPopController>();
    gate->setTitleText(title.isEmpty() ? "登录后才能参与直播间互动" : title);
    const QSize size = looks::cardSize + QSize(0, gate->titleGrowth());
    Popup* card = Screen::current().presentCard(std::move(gate), size);
    card->content()->setCornerRadius(7);
}

void LoginPopController::present(std::unique_ptr<Page> page) {
    DeviceTool::toFullScreen(false);
    Page::present(std::move(page));
}

void LoginPopController::socialSignIn(LoginType type, View* host, Host kind, Action finished) {
    QPointer<View> guarded = host;
    // The gate's card takes a tip; the sign-in page says it in the middle, as its other messages.
    const auto fail = [guarded, kind](const QString& message) {
        if (!guarded)
            return;
        CommonFunc::clearAllMessages(guarded);
        if (kind == Host::Gate)
            CommonFunc::showTip(message, guarded);
        else
            CommonFunc::showMessage(message, guarded);
    };
    const auto lost = [fail, kind](const QString& message) {
        fail(kind == Host::Gate ? message : kSignInFailed);
    };
    const auto admitted = [guarded, kind](const Json&) {
        if (!guarded)
            return;
        if (kind == Host::Gate)
            return CommonFunc::showTip("登录成功", guarded);
        // The user is being refreshed: the page stays covered until that ends.
        CommonFunc::clearAllMessages(guarded);
        CommonFunc::showLoadingMessage("正在登录", guarded);
    };
    OtherLoginTool::loginWithType(type,
                                  {
                                      .owner = &RVGlobalObject::shared(),
                                      .succeeded = admitted,
                                      .error = fail,
                                      .failed = lost,
                                      .gotInfo =
                                          [guarded, finished](const QString& platformAvatar, bool mayRename) {
                                              if (guarded)
                                                  CommonFunc::clearAllMessages(guarded);
                                              if (mayRename)
                                                  return openNicknamePage(platformAvatar, guarded);
                                              callIfSet(finished);
                                          },
                                  });
}

void LoginPopController::userDidSignIn() {
    // The gate dismisses itself together with every sign-in page that it opened.
    goBack();
}

void LoginPopController::goBack() {
    if (std::exchange(closing_, true))
        return;
    CommonFunc::clearAllMessages(this);
    disconnect(&Notifications::shared(), nullptr, this, nullptr);
    dismiss();
}

int LoginPopController::titleGrowth() const {
    const int width = looks::cardSize.width() - 2 * looks::titleInset;
    const int oneLine = QFontMetrics(Fonts::of(AccountStyles::popTitle)).height();
    return std::max(0, titleLabel_->heightForWidth(width) - oneLine);
}

void LoginPopController::layoutChildren() {
    place(closeButton_).size(24, 24).top(9).right(9);
    place(titleLabel_).fillWidth(looks::titleInset).top(40);
    place(contentLabel_).fillWidth(looks::titleInset).below(titleLabel_, 12);
    place(registerButton_).fillWidth(looks::buttonMargin).below(contentLabel_, 25).height(45);
    place(loginButton_).fillWidth(looks::buttonMargin).below(registerButton_, 8).height(45);
    place(platforms_).fillWidth().below(loginButton_, 15).bottom(8);
}

}  // namespace rovane
