#include "Pay/View/RVSafePayController.h"

#include "Account/Model/AccountRoutes.h"
#include "Account/Model/UserTool.h"
#include "App/State/RVSession.h"
#include "Common/Model/DeviceTool.h"
#include "Common/Model/Router.h"
#include "Common/View/Messages.h"
#include "Common/View/Palette.h"
#include "Pay/View/PayStyles.h"
#include "Ui/Alert.h"
#include "Ui/Popup.h"
#include "Ui/Style.h"

#include <QClipboard>
#include <QGuiApplication>

namespace rovane {
namespace {

namespace looks = PayStyles::SafePay;

constexpr auto kUnboundMessage = "账户存在风险，请先绑定手机！";
constexpr Duration kTurnBeforeBinding = 500ms;
constexpr Duration kCloseAfterSuccess = 1s;

QString boundPhone() {
    return RVSession::shared().user().bindMobile;
}

bool isPhoneBound() {
    return !CommonFunc::isEmptyString(boundPhone());
}

StyledText headline() {
    const QString text = "您的账号异地登录，请先完成手机验证";
    const auto run = [](const QString& part, const QColor& color) {
        return TextRun{part, color, Fonts::of(PayStyles::safeHeadline), {}};
    };
    return {run(text.first(4), Colors::text), run(text.sliced(4, 4), PayStyles::safeWarning),
            run(text.sliced(8, text.size() - 12), Colors::text), run(text.last(4), PayStyles::safeWarning)};
}

Button* roundedButton(View* parent, const QString& title, const QColor& fill) {
    auto* button = parent->add<Button>(title, PayStyles::safeButton);
    button->setFill(fill);
    button->setFill(fill.darker(112), Button::Pressed);
    button->setCornerRadius(Metrics::cornerRadius);
    return button;
}

/// The ends of a request that `button` waits for: a refused or lost one gives the button back, and says why
/// on the card.
Callbacks awaitedBy(Button* button, View* card, const Owner& owner,
                    std::function<void(const Json&)> success) {
    return {
        .owner = owner,
        .success = std::move(success),
        .error =
            [button, card](const Json& reply) {
                button->setEnabled(true);
                CommonFunc::showMessage(reply["message"].safeString(), card);
            },
        .failure =
            [button, card] {
                button->setEnabled(true);
                CommonFunc::showMessage("请检查网络", card);
            },
    };
}

}  // namespace

RVSafePayController::RVSafePayController(const QString& roomId) : roomId_(roomId) {
    setFrame({QPoint(), looks::contentSize + QSize(0, looks::titleBar)});
    setStyle(Styles::card);
    title_ = add<Label>("验证手机", PayStyles::title);
    title_->setBold();
    title_->setAlignment(Qt::AlignCenter);
    close_ = add<Button>(Icon{"pay_close", "关闭"});
    close_->onClick([this] { close(); });
    headline_ = add<Label>();
    headline_->setStyledText(headline());
    headline_->setMaxLines(2);
    phoneLabel_ = add<Label>("手机号： " + boundPhone(), PayStyles::recordText);
    verifyBtn_->setFill(PayStyles::verify);
    verifyBtn_->setFill(PayStyles::verify.darker(112), Button::Pressed);
    verifyBtn_->setFill(PayStyles::verifyWaiting, Button::Disabled);
    verifyBtn_->setCornerRadius(Metrics::cornerRadius);
    verifyBtn_->setCountRule({.holdsZero = true});
    verifyBtn_->onClick([this] { verifyBtnClicked(); });
    codeLabel_ = add<Label>("验证码:", PayStyles::recordText);
    verifyCodeTF_ = add<TextField>("六位数字", PayStyles::codeField);
    verifyCodeTF_->setBackground(Colors::pageBackground);
    verifyCodeTF_->setCornerRadius(Metrics::cornerRadius);
    verifyCodeTF_->setPadding(10);
    commitBtn_ = roundedButton(this, "提交", Colors::accent);
    commitBtn_->setTitleFont(Fonts::of(PayStyles::safeCommit));
    commitBtn_->onClick([this] { commitBtnClicked(); });
}

Popup* RVSafePayController::present(const QString& roomId) {
    return Popup::show(std::make_unique<RVSafePayController>(roomId), {.cancellable = false});
}

void RVSafePayController::verifyBtnClicked() {
    verifyCodeTF_->endEditing();
    // While the request runs the button waits, so that one send starts one count-down.
    verifyBtn_->setEnabled(false);
    UserTool::checkBindMobile(awaitedBy(verifyBtn_, this, &requests_, [this](const Json&) {
        verifyBtn_->startCountdown();
        CommonFunc::showMessage("发送成功", this);
    }));
}

void RVSafePayController::commitBtnClicked() {
    verifyCodeTF_->endEditing();
    const QString code = verifyCodeTF_->text();
    if (code.isEmpty())
        return CommonFunc::showMessage("请输入验证码", this);
    // One code is checked at a time; a passed check closes the card.
    commitBtn_->setEnabled(false);
    UserTool::safePayVerfify(roomId_, code, awaitedBy(commitBtn_, this, &requests_, [this](const Json&) {
                                 CommonFunc::showMessage("验证成功", this);
                                 Clock::after(kCloseAfterSuccess, this, [this] { close(); });
                             }));
}

void RVSafePayController::close() {
    verifyBtn_->stopCountdown();
    if (auto* popup = nearest<Popup>(this))
        popup->dismiss();
}

void RVSafePayController::layoutChildren() {
    place(title_).fillWidth(44).top(0).height(looks::titleBar);
    place(close_).size(looks::titleBar, looks::titleBar).right(0).top(0);
    place(icon_).size(44, 44).left(looks::formMargin - 6).top(looks::titleBar + 10);
    place(headline_).rightOf(icon_, 8).right(looks::formMargin).top(looks::titleBar + 10).height(44);
    const int phoneRow = looks::titleBar + 10 + 44 + 16;
    place(verifyBtn_).size(100, looks::controlHeight).right(looks::formMargin).top(phoneRow);
    place(phoneLabel_)
        .left(looks::formMargin)
        .leftOf(verifyBtn_, 8)
        .top(phoneRow)
        .height(looks::controlHeight);
    const int codeRow = phoneRow + looks::controlHeight + 16;
    place(codeLabel_).size(looks::labelWidth, looks::controlHeight).left(looks::formMargin).top(codeRow);
    place(verifyCodeTF_)
        .rightOf(codeLabel_)
        .right(looks::formMargin)
        .top(codeRow)
        .height(looks::controlHeight);
    place(commitBtn_)
        .left(looks::formMargin)
        .right(looks::formMargin)
        .top(codeRow + looks::controlHeight + 20)
        .height(40);
}

View* RVSafePayTool::didRecivedSafeNoti(const QString& roomId, bool entrance) {
    if (!isPhoneBound())
        return showUnBindAlert(kUnboundMessage, entrance);
    return RVSafePayController::present(roomId);
}

View* RVSafePayTool::didRecivedGoldUpCheck(const Json& notice, bool entrance) {
    if (!isPhoneBound())
        return showUnBindAlert(kUnboundMessage, entrance);
    const QString code = notice["code"].safeString();
    QGuiApplication::clipboard()->setText(code);
    return Alert::show(
        "提示",
        QString("消费验证短信已发送到您的绑定手机:%1，验证码：%2  已复制到剪切板，请根据短信提示进行操作！")
            .arg(boundPhone(), code),
        {{"确定", {}}});
}

View* RVSafePayTool::showUnBindAlert(const QString& message, bool entrance) {
    if (!entrance)
        return Alert::show({}, message, {{"确定", {}}});
    return Alert::show({}, message, {{"取消", {}}, {"前往绑定", [] {
                                                        DeviceTool::toFullScreen(false);
                                                        Clock::after(
                                                            kTurnBeforeBinding, QCoreApplication::instance(),
                                                            [] { Router::shared().open(pages::bindPhone); });
                                                    }}});
}

}  // namespace rovane
