#include "Activity/View/RewardDropView.h"

#include "Account/View/RVCaptchaVerify.h"
#include "Activity/Model/RewardTrust.h"
#include "Ui/Page.h"

namespace rovane {

RewardDropView::RewardDropView() {
    onTap([this] { emit clicked(this); });
}

void RewardDropView::checkUserCountInfo() {
    if (!viewerMayTakeRewards())
        return;
    if (model_->type == RVGoldEggModel::CountingDown)
        return tappedEarly();
    if (model_->type != RVGoldEggModel::Ready)
        return;
    RVCaptchaVerify::requestCaptchaShowView(
        owningPage(), {.captchaSecond = [self = QPointer(this)](const CaptchaResult& captcha) {
            if (self)
                self->take(captcha);
        }});
}

View* RewardDropView::owningPage() {
    for (QWidget* widget = this; widget; widget = widget->parentWidget()) {
        if (auto* page = dynamic_cast<Page*>(widget))
            return page;
    }
    return this;
}

}  // namespace rovane
