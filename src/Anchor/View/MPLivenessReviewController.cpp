#include "Anchor/View/MPLivenessReviewController.h"

#include "Account/Model/UserTool.h"
#include "Anchor/Model/AnchorStatus.h"
#include "Anchor/View/AnchorStyles.h"
#include "Anchor/View/MPRegisterController.h"
#include "Anchor/View/MPReviewController.h"
#include "App/State/RVSession.h"
#include "Common/Model/CommonFunc.h"
#include "Common/View/Messages.h"
#include "Common/View/PageOpening.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/Placement.h"

namespace rovane {
namespace {

constexpr Duration kPollInterval = 5s;
constexpr int kMostRetries = 5;
/// The platform has not decided yet.
constexpr int kUndecided = 3;

Button* roundButton(View* parent, const QString& title, const TextStyle& style) {
    Button* button = parent->add<Button>(title, style);
    button->setFill(Colors::accent);
    button->setFill(Colors::accentPressed, Button::Pressed);
    button->setCornerRadius(22);
    return button;
}

}  // namespace

MPLivenessReviewController::MPLivenessReviewController(const MPRegisterModel& model)
    : RVBaseViewController(Colors::surface),
      registerModel_(model),
      reviewResultIcon_(containerView()->add<ImageView>("ic_verify_success")),
      reviewResultLabel_(containerView()->add<Label>(QString(), AnchorStyles::reviewResult, Qt::AlignCenter)),
      sureBtn_(roundButton(containerView(), "完成", AnchorStyles::reviewDone)),
      retryBtn_(roundButton(containerView(), "重新验证", AnchorStyles::reviewChoice)),
      goManalBtn_(roundButton(containerView(), "人工审核", AnchorStyles::reviewChoice)) {
    addBackTypeNavBar("验证结果");
    reviewResultLabel_->setMaxLines(2);
    sureBtn_->onClick([this] { sureBtnClicked(); });
    retryBtn_->onClick([this] { retryBtnClicked(); });
    goManalBtn_->onClick([this] { goManalClicked(); });
}

void MPLivenessReviewController::viewDidLoad() {
    CommonFunc::showLoadingMessage("正在审核中", this);
    submit();
    updateReviewState(State::Verifying);
}

void MPLivenessReviewController::viewWillAppear() {
    setStatusBarStyle(StatusBarStyle::Dark);
}

void MPLivenessReviewController::viewWillDisappear() {
    CommonFunc::clearAllMessages(this);
}

void MPLivenessReviewController::submit() {
    const MPRegisterModel& form = registerModel_;
    UserTool::applyFaceRealName(
        form.application(), form.isForeign, form.verifyData,
        {
            .owner = &requests_,
            .success =
                [this](const Json& reply) {
                    faceId_ = reply["data"]["faceId"].safeString();
                    if (CommonFunc::isEmptyString(faceId_))
                        return fail("审核出错，请重试");
                    retryApplyStatus();
                },
            .error = [this](const Json& reply) { fail(reply["message"].safeString()); },
            .failure = [this] { fail("网络错误"); },
        });
}

void MPLivenessReviewController::retryApplyStatus() {
    if (retryTime_ > kMostRetries)
        return fail("审核超时，请稍后再试");
    Clock::after(kPollInterval, &requests_, [this] { applyStatusRequest(); });
    ++retryTime_;
}

void MPLivenessReviewController::applyStatusRequest() {
    if (CommonFunc::isEmptyString(faceId_))
        return;
    UserTool::applyFaceDeal(faceId_, {
                                         .owner = &requests_,
                                         .success = [this](const Json&) { passed(); },
                                         .error =
                                             [this](const Json& reply) {
                                                 if (reply["code"].safeInt() == kUndecided)
                                                     return retryApplyStatus();
                                                 fail(reply["message"].safeString());
                                             },
                                         .failure = [this] { retryApplyStatus(); },
                                     });
}

void MPLivenessReviewController::fail(const QString& message) {
    updateReviewState(State::Failed);
    CommonFunc::showAlert("提示", message);
}

void MPLivenessReviewController::passed() {
    updateReviewState(State::Passed);
    // The applicant is an anchor now: the go-live entry must see it without a new sign-in.
    UserTool::getUserInfo({
        .owner = &RVSession::shared(),
        .success = [](const Json& reply) { AnchorRecord::copyFields(reply["data"]); },
    });
}

void MPLivenessReviewController::updateReviewState(State state) {
    state_ = state;
    static const std::map<State, std::pair<QString, QString>> looks{
        {State::Verifying, {"正在审核中", "ic_verify_success"}},
        {State::Passed, {"恭喜您已经成为一个主播", "ic_verify_success"}},
        {State::Failed, {"很抱歉！验证失败，请重新验证", "ic_verify_failed"}},
    };
    const auto& [text, picture] = looks.at(state);
    reviewResultLabel_->setText(text);
    reviewResultIcon_->setPicture(picture);
    sureBtn_->setVisible(state == State::Passed);
    retryBtn_->setVisible(state == State::Failed);
    goManalBtn_->setVisible(state == State::Failed);
    if (state == State::Verifying)
        CommonFunc::showLoadingMessage("正在审核中\n大概需要10~30s", this);
    else
        CommonFunc::clearAllMessages(this);
}

void MPLivenessReviewController::sureBtnClicked() {
    dismiss();
}

void MPLivenessReviewController::retryBtnClicked() {
    dismiss(true, [] { presentPage(std::make_unique<MPRegisterController>()); });
}

void MPLivenessReviewController::goManalClicked() {
    CommonFunc::showLoadingMessage("正在提交人工审核中", this);
    submitManualApplication(*this, registerModel_, requests_);
}

void MPLivenessReviewController::layoutChildren() {
    RVBaseViewController::layoutChildren();
    View* container = containerView();
    const QRect area = container->rect();
    // Laid out against the container, which fills the page below the bar.
    reviewResultIcon_->setGeometry(area.width() / 2 - 102, 124 - 64, 205, 130);
    reviewResultLabel_->setGeometry(30, reviewResultIcon_->geometry().bottom() + 50, area.width() - 60, 50);
    const int buttonsTop = reviewResultLabel_->geometry().bottom() + 35;
    sureBtn_->setGeometry(area.width() / 2 - 94, buttonsTop, 188, 44);
    retryBtn_->setGeometry(area.width() / 2 - 22 - 130, buttonsTop, 130, 44);
    goManalBtn_->setGeometry(area.width() / 2 + 22, buttonsTop, 130, 44);
}

}  // namespace rovane
