#include "User/View/UserController.h"

#include "Account/Model/AccountProfile.h"
#include "Account/Model/OtherLoginTool.h"
#include "Account/Model/UserTool.h"
#include "Account/View/RVAccountSafeController.h"
#include "Account/View/RVNicknameController.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "Common/View/Messages.h"
#include "Common/View/SettingRow.h"
#include "Common/View/Styles.h"
#include "Platform/ImagePicker.h"
#include "Ui/ActionSheet.h"
#include "User/View/UserStyles.h"

#include <QBuffer>

namespace rovane {
namespace {

namespace looks = UserStyles::Profile;

constexpr int kLargestUpload = 720;
constexpr int kJpegQuality = 80;
enum Gender { Unknown = 0, Female = 1, Male = 2 };

const RVUser& user() {
    return RVSession::shared().user();
}

QString genderText(int gender) {
    return gender == Male ? "男" : gender == Female ? "女" : "保密";
}

/// The avatar row: the picture at the right, larger than a row's icon.
class AvatarRow : public RVBaseCell {
public:
    AvatarRow() {
        avatar_->setCornerRadius(looks::avatarSize / 2.0);
        avatar_->setClipsToCorners(true);
        setAccessibleName("头像");
    }

    void setAvatar(const QString& address) { avatar_->downloadImage(address, "default_avatar"); }

protected:
    void layoutChildren() override {
        RVBaseCell::layoutChildren();
        place(title_).left(14).fillHeight();
        place(arrow_).right(9).centerY();
        place(avatar_).size(looks::avatarSize, looks::avatarSize).leftOf(arrow_, 6).centerY();
    }

private:
    Label* title_ = add<Label>("头像", UserStyles::rowTitle);
    WebImageView* avatar_ = add<WebImageView>();
    ImageView* arrow_ = add<ImageView>("row_arrow");
};

}  // namespace

UserController::UserController() {
    addBackTypeNavBar("个人资料");
    signOutButton_->setStyle(Styles::rowButton);
    signOutButton_->onClick(
        [this] { CommonFunc::showConfirm("提示", "确定退出登录吗？", this, [this] { signOut(); }); });
}

void UserController::reloadRows() {
    ListSection avatar{
        .count = 1,
        .rowLength = 84,
        .header = {10},
        .cells = cellsOf<AvatarRow>([this](AvatarRow& row, int) {
            row.setAvatar(user().avatar);
            row.setSeparatorVisible(false);
            row.onTap([this] { chooseAvatar(); });
        }),
    };
    ListSection details = SettingRow::section({
        {.title = "昵称",
         .detail = user().nickname,
         .tapped =
             [this] {
                 auto page = std::make_unique<RVUserNickNameController>();
                 connect(page.get(), &RVUserNickNameController::changeNameSuccess, this,
                         [this] { reloadRows(); });
                 push(std::move(page));
             }},
        {.title = "性别", .detail = genderText(user().gender), .tapped = [this] { chooseGender(); }},
        {.title = "账号与安全", .tapped = [this] { openAccountPage(); }},
    });
    list_->setSections({std::move(avatar), std::move(details)});
}

void UserController::chooseAvatar() {
    const auto pick = [this](ImagePicker::Source source) {
        return [source, self = QPointer(this)] {
            ImagePicker::shared().pickImage(source, [self](const QImage& picture) {
                if (self && !picture.isNull())
                    self->uploadAvatar(picture);
            });
        };
    };
    ActionSheet::show("更换头像", {{"拍照", pick(ImagePicker::Source::Camera)},
                                   {"从相册选择", pick(ImagePicker::Source::Library)}});
}

void UserController::uploadAvatar(const QImage& picture) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    const QImage fitted =
        picture.width() > kLargestUpload || picture.height() > kLargestUpload
            ? picture.scaled(kLargestUpload, kLargestUpload, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : picture;
    fitted.save(&buffer, "JPEG", kJpegQuality);
    CommonFunc::showLoadingMessage("正在上传...", this);
    UserTool::uploadAvatar(
        jpeg, false,
        {
            .owner = this,
            .success =
                [this](const Json& reply) {
                    AccountProfile::setAvatar(reply["data"]["avatarUrl"].safeString());
                    CommonFunc::showMessage("头像已更新", this);
                    reloadRows();
                },
            .error =
                [this](const Json& reply) { CommonFunc::showMessage(reply["message"].safeString(), this); },
            .failure = [this] { CommonFunc::showMessage("请检查网络", this); },
        });
}

void UserController::chooseGender() {
    const auto choose = [this](Gender gender) {
        return [this, gender] {
            UserTool::userEdit({{"gender", static_cast<int>(gender)}},
                               {
                                   .owner = this,
                                   .success =
                                       [this, gender](const Json&) {
                                           AccountProfile::setGender(gender);
                                           reloadRows();
                                       },
                                   .error =
                                       [this](const Json& reply) {
                                           CommonFunc::showMessage(reply["message"].safeString(), this);
                                       },
                                   .failure = [this] { CommonFunc::showMessage("请检查网络", this); },
                               });
        };
    };
    ActionSheet::show("性别", {{"男", choose(Male)}, {"女", choose(Female)}});
}

void UserController::openAccountPage() {
    if (!user().account.isEmpty() || user().isBindMobile())
        push(std::make_unique<RVAccountSafeController>());
    else
        push(std::make_unique<RVPhoneBindController>());
}

void UserController::signOut() {
    UserTool::logout({.owner = &RVGlobalObject::shared()});
    OtherLoginTool::logout();
    RVSession::shared().resetUserData();
    leave();
}

void UserController::layoutChildren() {
    RVBaseViewController::layoutChildren();
    place(signOutButton_)
        .fillWidth()
        .height(48)
        .top(Metrics::navigationBarHeight + 10 + 84 + 10 + 3 * 48 + 20);
}

}  // namespace rovane
