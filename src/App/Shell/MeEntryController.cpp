#include "App/Shell/MeEntryController.h"

#include "App/State/RVGlobalObject.h"
#include "Common/Model/Notifications.h"
#include "Common/Model/Router.h"
#include "Common/View/WebImageView.h"

namespace rovane {
namespace {

constexpr int kAvatarSize = 60;

}  // namespace

class MeEntryHeader : public View {
public:
    MeEntryHeader() : View(Qt::white) {
        avatar_->setCornerRadius(kAvatarSize / 2.0);
        avatar_->setClipsToCorners(true);
        setAccessibleName("个人资料");
        onTap([] {
            Router::shared().open(RVGlobalObject::shared().isLogin() ? Destination::Profile
                                                                     : Destination::SignIn);
        });
    }

    void refresh() {
        const RVGlobalObject& global = RVGlobalObject::shared();
        avatar_->downloadImage(global.isLogin() ? global.user.avatar : QString(), "default_avatar");
        name_->setText(global.isLogin() ? global.user.nickname : "点击登录");
        detail_->setText(global.isLogin() ? "查看并编辑个人资料" : "登录后可以发弹幕、送礼物");
    }

protected:
    void layoutChildren() override {
        place(avatar_).size(kAvatarSize, kAvatarSize).left(15).centerY();
        place(arrow_).right(9).centerY();
        place(name_).rightOf(avatar_, 12).leftOf(arrow_, 8).centerY(-11);
        place(detail_).rightOf(avatar_, 12).leftOf(arrow_, 8).centerY(12);
    }

private:
    WebImageView* avatar_ = add<WebImageView>();
    Label* name_ = add<Label>("", 17);
    Label* detail_ = add<Label>("", 13, Colors::secondaryText);
    ImageView* arrow_ = add<ImageView>("row_arrow");
};

MeEntryController::MeEntryController() : header_(add<MeEntryHeader>()) {
    titleLabel()->setText("我的");
    for (auto signal : {&Notifications::userSignIn, &Notifications::userSignOut})
        connect(&Notifications::shared(), signal, header_, &MeEntryHeader::refresh);
}

void MeEntryController::viewWillAppear() {
    header_->refresh();
}

void MeEntryController::layoutChildren() {
    RVBase2Controller::layoutChildren();
    place(header_).fillWidth().top(Metrics::navigationBarHeight + 10).height(90);
}

}  // namespace rovane
