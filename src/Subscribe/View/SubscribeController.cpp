#include "Subscribe/View/SubscribeController.h"

#include "App/State/RVSession.h"
#include "Common/Model/Notifications.h"
#include "Common/Model/RVStatTool.h"
#include "Subscribe/View/SubscribeNoteController.h"
#include "Subscribe/View/SubscribeRecController.h"
#include "Subscribe/View/SubscribeSetController.h"

namespace rovane {
namespace {

constexpr Duration kTitleBarSlide = 200ms;

}  // namespace

// White, as the bars are: the status bar stays white when the title bar slides away.
SubscribeController::SubscribeController()
    : RVBase2Controller(Colors::surface),
      recController_(addContent<SubscribeRecController>()),
      scrollController_(addContent<SubscribeSetController>()) {
    titleLabel()->setText("订阅");
    navBarView()->addRightButton(Icon{"subsribeset_navright", "我的订阅"}, [this] {
        if (RVSession::shared().isLogin())
            push(std::make_unique<SubscribeNoteController>());
        else
            showPopLogin();
    });
    scrollController_->hide();
    connect(scrollController_, &SubscribeSetController::titleBarWanted, this,
            &SubscribeController::showTitleBar);
    const Notifications& notifications = Notifications::shared();
    connect(&notifications, &Notifications::userSignIn, this, &SubscribeController::userChanged);
    connect(&notifications, &Notifications::userSignOut, this, &SubscribeController::userChanged);
}

void SubscribeController::viewWillAppear() {
    if (RVSession::shared().isLogin())
        showScroll();
    else
        showRec();
}

void SubscribeController::viewWillDisappear() {
    stopTiming();
}

void SubscribeController::stopTiming() {
    if (std::exchange(timesPage_, false))
        RVStatTool::trackPageEnd("订阅");
}

void SubscribeController::showScroll() {
    if (!std::exchange(timesPage_, true))
        RVStatTool::trackPageBegin("订阅");
    recController_->hide();
    scrollController_->show();
    scrollController_->willAppear();
}

void SubscribeController::layoutChildren() {
    RVBase2Controller::layoutChildren();
    if (titleBarShown_)
        return;
    place(containerView()).fillWidth().top(Metrics::statusBarHeight).bottom();
    place(recController_).fill();
    place(scrollController_).fill();
}

/// The segment bar stays, just under the status bar.
void SubscribeController::showTitleBar(bool shown) {
    if (shown == titleBarShown_)
        return;
    titleBarShown_ = shown;
    const int travel = Metrics::navigationBarHeight - Metrics::statusBarHeight;
    navBarView()->slideTo({0, shown ? 0 : -travel}, kTitleBarSlide);
    navBarView()->fadeTo(shown ? 1 : 0, kTitleBarSlide);
    layoutNow();
    containerView()->setTranslation({0, shown ? -travel : travel});
    containerView()->slideTo({}, kTitleBarSlide);
}

void SubscribeController::showRec() {
    stopTiming();
    showTitleBar(true);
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
