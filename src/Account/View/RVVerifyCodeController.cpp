#include "Account/View/RVVerifyCodeController.h"

#include "Account/Model/UserTool.h"
#include "Account/View/AccountForm.h"
#include "Account/View/AccountStyles.h"
#include "Common/View/Messages.h"
#include "Ui/Screen.h"

namespace rovane {
namespace {

namespace looks = AccountStyles::PictureCode;

constexpr int kCodeLength = 4;

}  // namespace

RVVerifyCodeController::RVVerifyCodeController(QString account, QString password)
    : Page(Colors::surface), account_(std::move(account)), password_(std::move(password)) {
    title_->setBold();
    verifyCodeTF_->setMaxLength(kCodeLength);
    verifyCodeTF_->setBackground(Colors::pageBackground);
    verifyCodeTF_->setCornerRadius(looks::fieldRadius);
    verifyCodeTF_->setPadding(10);
    verifyCodeTF_->setClearable();
    verifyCodeTF_->setAccessibleName("输入验证码");
    veryCodeBtn_->setBackground(Colors::pageBackground);
    veryCodeBtn_->setCornerRadius(looks::fieldRadius);
    veryCodeBtn_->setClipsToCorners(true);
    veryCodeBtn_->setAccessibleName("换一张");
    veryCodeBtn_->onTap([this] { veriedImg(); });
    submit_->setStyle(Styles::primaryButton);
    submit_->setCornerRadius(looks::fieldRadius);
    submit_->onClick([this] { submitClick(); });
    connect(verifyCodeTF_, &TextField::submitted, this, &RVVerifyCodeController::submitClick);
    veriedImg();
}

RVVerifyCodeController* RVVerifyCodeController::present(const QString& account, const QString& password) {
    auto page = std::make_unique<RVVerifyCodeController>(account, password);
    RVVerifyCodeController* shown = page.get();
    Popup* card = Screen::current().presentCard(std::move(page), looks::cardSize);
    card->content()->setCornerRadius(looks::cardRadius);
    return shown;
}

void RVVerifyCodeController::veriedImg() {
    loadPictureCode(this, veryCodeBtn_, [this](const QString& key) { veriftyCodeKey_ = key; });
}

void RVVerifyCodeController::submitClick() {
    Screen::current().endEditing();
    if (verifyCodeTF_->text().isEmpty())
        return CommonFunc::showMessage("请输入验证码", this);
    gotoLogin();
}

void RVVerifyCodeController::gotoLogin() {
    CommonFunc::showLoadingMessage("正在登录...", this);
    UserTool::loginWithAccount(account_, password_, veriftyCodeKey_, verifyCodeTF_->text(), false,
                               {
                                   .owner = this,
                                   .success =
                                       [this](const Json& reply) {
                                           CommonFunc::clearAllMessages(this);
                                           if (!UserTool::signInWithAccountReply(reply, password_))
                                               return veriedImg();
                                           emit vericodeSuccess();
                                       },
                                   .error =
                                       [this](const Json& reply) {
                                           CommonFunc::clearAllMessages(this);
                                           alertLater(this, reply);
                                           veriedImg();
                                       },
                                   .failure =
                                       [this] {
                                           CommonFunc::clearAllMessages(this);
                                           CommonFunc::showMessage("请检查网络", this);
                                       },
                               });
}

void RVVerifyCodeController::layoutChildren() {
    place(title_).fillWidth().top(6).height(40);
    place(verifyCodeTF_).left(16).below(title_).size(130, 40);
    place(veryCodeBtn_).right(16).alignTop(verifyCodeTF_).size(80, 40);
    place(submit_).fillWidth(16).below(verifyCodeTF_, 24).height(44);
}

}  // namespace rovane
