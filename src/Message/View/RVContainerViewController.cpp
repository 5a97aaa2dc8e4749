#include "Message/View/RVContainerViewController.h"

#include "App/State/RVSession.h"
#include "Common/Model/Notifications.h"
#include "Common/View/PageOpening.h"
#include "Message/View/LetterBoxList.h"
#include "Message/View/MessageStyles.h"
#include "Message/View/RVComposeLetterControllers.h"

namespace rovane {
namespace {

namespace looks = MessageStyles::Letters;

constexpr int kSwipeBackWidth = 60;

}  // namespace

RVContainerViewController::RVContainerViewController() : RVBaseViewController(Colors::pageBackground) {
    setSwipeBackWidth(kSwipeBackWidth);
    addBackTypeNavBar("私信");
    writeButton_ = navBarView()->addRightButton(
        Icon{"ic_write", "写私信"}, [] { pushPage(std::make_unique<RVWriteLetterViewController>()); });
    writeButton_->setVisible(false);
    checkUserLogin();
    connect(&Notifications::shared(), &Notifications::userSignIn, this, [this] {
        hideNeedLogin();
        setupUI();
    });
    connect(&Notifications::shared(), &Notifications::userSignOut, this, [this] { tearDown(); });
}

void RVContainerViewController::tearDown() {
    if (!segment_)
        return;
    writeButton_->setVisible(false);
    container_->dispose();
    segment_->dispose();
    container_ = nullptr;
    recieveVC_ = nullptr;
    sendVC_ = nullptr;
    segment_ = nullptr;
    showNeedLogin();
}

void RVContainerViewController::checkUserLogin() {
    if (RVSession::shared().isLogin())
        setupUI();
    else
        showNeedLogin();
}

void RVContainerViewController::setupUI() {
    if (segment_)
        return;
    writeButton_->setVisible(true);
    container_ = containerView()->add<View>();
    sendVC_ = container_->add<RVSendBoxViewController>();
    recieveVC_ = container_->add<RVRecieveBoxController>();
    segment_ = add<SegmentedControl>(QStringList{"收件箱", "发件箱"});
    connect(segment_, &SegmentedControl::selected, this, [this](int index) { segmentClicked(index); });
    setNeedsLayout();
}

void RVContainerViewController::segmentClicked(int index) {
    if (index == 0)
        recieveVC_->raise();
    else
        sendVC_->raise();
}

void RVContainerViewController::viewWillAppear() {
    setStatusBarStyle(StatusBarStyle::Dark);
}

void RVContainerViewController::layoutChildren() {
    RVBaseViewController::layoutChildren();
    if (!segment_)
        return;
    place(segment_)
        .width(width() * looks::segmentShare)
        .height(looks::segmentHeight)
        .centerX()
        .top(looks::segmentTop);
    place(container_).fillWidth().top(looks::listTop - containerView()->y()).bottom();
    place(recieveVC_).fill();
    place(sendVC_).fill();
}

}  // namespace rovane
