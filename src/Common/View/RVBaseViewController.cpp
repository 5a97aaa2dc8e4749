#include "Common/View/RVBaseViewController.h"

#include "Account/Model/AccountRoutes.h"
#include "Common/Model/Router.h"
#include "Common/View/Styles.h"
#include "Ui/ImageView.h"

namespace rovane {
namespace {

class NeedLoginView : public View {
public:
    NeedLoginView() : View(Colors::pageBackground) {
        button_->setStyle(Styles::primaryButton);
        button_->setCornerRadius(20);
        button_->onClick([] { Router::shared().open(pages::signIn); });
    }

protected:
    void layoutChildren() override {
        place(picture_).centerX().centerY(-100);
        place(text_).centerX().below(picture_, 12);
        place(button_).size(160, 40).centerX().below(text_, 22);
    }

private:
    ImageView* picture_ = add<ImageView>("icon_need_login");
    Label* text_ = add<Label>("没有登录啊, 亲～", Styles::signInPrompt);
    Button* button_ = add<Button>("立即登录");
};

}  // namespace

void RVBaseViewController::showNeedLogin() {
    if (!needLoginView_)
        needLoginView_ = addContent<NeedLoginView>();
    needLoginView_->raise();
    needLoginView_->show();
}

void RVBaseViewController::hideNeedLogin() {
    if (needLoginView_)
        needLoginView_->hide();
}

}  // namespace rovane
