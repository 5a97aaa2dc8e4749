#include "Account/View/RVNicknameController.h"

#include "Account/Model/AccountProfile.h"
#include "Account/Model/UserTool.h"
#include "Account/View/AccountStyles.h"
#include "App/State/RVSession.h"
#include "Ui/PageStack.h"

namespace rovane {
namespace {

namespace looks = AccountStyles::Nickname;

constexpr int kNicknameLength = 24;

}  // namespace

NicknameForm::NicknameForm(const QString& title, const QString& nickname) : AccountFormPage(title) {
    avatar_ = form()->addRow<WebImageView>(looks::avatarSize, 30, -1);
    avatar_->setFixedWidth(looks::avatarSize);
    avatar_->setCornerRadius(looks::avatarSize / 2.0);
    avatar_->hide();
    field_ = addField("请输入昵称", kNicknameLength, 20);
    field_->setText(nickname);
    addPrimaryButton("保存", [this] { save(); });
}

void NicknameForm::save() {
    // Each rename spends one of the user's chances.
    if (isStepping())
        return;
    const QString nickname = field_->text();
    if (nickname.trimmed().isEmpty())
        return showMessage("请输入昵称");
    showBusy("正在保存...");
    UserTool::userEdit({{"nickname", nickname}, {"useType", 1}}, stepRequest([this, nickname](const Json&) {
                           AccountProfile::setNickname(nickname);
                           showMessage("修改成功");
                           goOnAfter(1s, [this, nickname] { nicknameSaved(nickname); });
                       }));
}

RVNicknameController::RVNicknameController() : NicknameForm("设置昵称", {}) {}

void RVNicknameController::setIconUrl(const QString& address) {
    avatar_->show();
    avatar_->downloadImage(address.isEmpty() ? RVSession::shared().user().avatar : address, "default_avatar");
    form()->setNeedsLayout();
}

void RVNicknameController::goBack() {
    nicknameSaved({});
}

void RVNicknameController::nicknameSaved(const QString&) {
    if (PageStack* pages = stack(); pages && pages->depth() > 1)
        pages->popToRoot();
    else
        dismiss();
    emit logInPopSuccess();
}

RVUserNickNameController::RVUserNickNameController()
    : NicknameForm("修改昵称", RVSession::shared().user().nickname) {}

void RVUserNickNameController::nicknameSaved(const QString& nickname) {
    emit changeNameSuccess(nickname);
    leave();
}

}  // namespace rovane
