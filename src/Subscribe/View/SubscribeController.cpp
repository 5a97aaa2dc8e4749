#include "Subscribe/View/SubscribeController.h"

#include "App/State/RVGlobalObject.h"
#include "Common/Model/Notifications.h"
#include "Subscribe/View/SubscribeNoteController.h"
#include "Subscribe/View/SubscribeRecController.h"
#include "Subscribe/View/SubscribeSetController.h"

namespace rovane {

SubscribeController::SubscribeController()
    : recController_(addContent<SubscribeRecController>()),
      scrollController_(addContent<SubscribeSetController>()) {
    titleLabel()->setText("订阅");
    navBarView()->addRightButton(Icon{"subsribeset_navright", "我的订阅"}, [this] {
        if (RVGlobalObject::shared().isLogin())
            push(std::make_unique<SubscribeNoteController>());
        else
            showPopLogin();
    });
    scrollController_->hide();
    const Notifications& notifications = Notifications::shared();
    connect(&notifications, &Notifications::userSignIn, this, &SubscribeController::userChanged);
    connect(&notifications, &Notifications::userSignOut, this, &SubscribeController::userChanged);
}

void SubscribeController::viewWillAppear() {
    if (RVGlobalObject::shared().isLogin())
        showScroll();
    else
        showRec();
}

void SubscribeController::showScroll() {
    recController_->hide();
    scrollController_->show();
    scrollController_->willAppear();
}

void SubscribeController::showRec() {
    scrollController_->hide();
    recController_->show();
    recController_->willAppear();
}

/// Nothing of one user may show to the next: the followed rooms are fetched again when next shown.
void SubscribeController::userChanged() {
    scrollController_->forget();
    if (isOnScreen())
        viewWillAppear();
}

}  // namespace rovane
