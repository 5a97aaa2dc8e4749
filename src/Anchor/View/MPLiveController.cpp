#include "Anchor/View/MPLiveController.h"

#include "Anchor/View/MPLiveControlView.h"
#include "Anchor/View/MPLiveDetailView.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/DeviceTool.h"
#include "Media/LivePublisher.h"
#include "Platform/Device.h"
#include "Room/Model/LiveTool.h"
#include "Ui/Placement.h"

#include <QPainter>

namespace rovane {

LivePreviewView::LivePreviewView(LivePublisher*& session) : session_(session) {
    // The view paints all of itself, so that nothing beneath it is painted again with each picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LivePreviewView::paint(QPainter& painter) {
    const QImage picture = session_ ? session_->previewFrame() : QImage();
    // The picture fills the view; what does not fit is cut off evenly.
    const QSizeF shown = QSizeF(picture.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target((width() - shown.width()) / 2, (height() - shown.height()) / 2, shown.width(),
                        shown.height());
    if (picture.isNull() || !target.contains(QRectF(rect()))) {
        painter.fillRect(rect(), Colors::videoGround);
        if (picture.isNull())
            return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
}

void LivePreviewView::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    if (session_)
        session_->setPreviewSize(size() * devicePixelRatioF());
}

MPLiveController::MPLiveController(Broadcast broadcast, Page* setUp)
    : Page(Colors::videoGround),
      broadcast_(std::move(broadcast)),
      setUp_(setUp),
      preview_(add<LivePreviewView>(session_)),
      controlView_(add<MPLiveControlView>()) {
    setSwipeBackWidth(0);
    setStatusBarStyle(StatusBarStyle::Hidden);
    connect(controlView_, &MPLiveControlView::showLiveDetail, this, &MPLiveController::showLiveDetail);
    connect(&Device::shared(), &Device::enteredForeground, this, &MPLiveController::enteredForeground);
}

MPLiveController::~MPLiveController() {
    if (session_)
        session_->disconnect(this);
}

bool MPLiveController::supportsOrientation(Orientation orientation) const {
    return orientation == this->orientation();
}

Orientation MPLiveController::orientation() const {
    return broadcast_.landscape ? Orientation::Landscape : Orientation::Portrait;
}

void MPLiveController::viewDidLoad() {
    loadRoomInfo();
    DeviceTool::toFullScreen(broadcast_.landscape);
    if (!ended_)
        Clock::after(kStartDelay, &start_, [this] { startLive(); });
}

void MPLiveController::layoutChildren() {
    place(preview_).fill();
    place(controlView_).fill();
    if (detailView_)
        place(detailView_).fill();
}

void MPLiveController::loadRoomInfo() {
    if (!CommonFunc::isEmptyString(broadcast_.room.ID)) {
        controlView_->setLiveInfo(broadcast_.room);
        return;
    }
    // Nothing goes out for a room without an id; the platform still hears that the broadcast ended.
    ended_ = true;
    QPointer self(this);
    Prompter::shared().showAlert("进入直播间失败", {}, {"确定"}, [self](int) {
        if (!self)
            return;
        if (self->controlView_->isOnTrial())
            LiveTool::stopTryLive({});
        else
            LiveTool::stopLive({});
        self->closeLiveView();
    });
}

void MPLiveController::startLive() {
    if (ended_)
        return;
    if (!session_) {
        PublishSettings settings;
        settings.landscape = broadcast_.landscape;
        session_ = new LivePublisher(settings, this);
        session_->setPreviewSize(preview_->size() * devicePixelRatioF());
        connect(session_, &LivePublisher::stateChanged, this, &MPLiveController::stateChanged);
        connect(session_, &LivePublisher::previewChanged, preview_, qOverload<>(&QWidget::update));
    }
    started_ = true;
    controlView_->setSession(session_);
    session_->startLive(broadcast_.live.pushAddress());
}

void MPLiveController::stateChanged(PublishState state) {
    switch (state) {
    case PublishState::Ready:
    case PublishState::Connecting:
        controlView_->setLiveState(0);
        return;
    case PublishState::Publishing:
        controlView_->setLiveState(1);
        return;
    case PublishState::Stopped:
    case PublishState::Failed:
        controlView_->setLiveState(2);
        return;
    }
}

void MPLiveController::enteredForeground() {
    // A broadcast that the anchor ended stays ended, whatever the summary's time on screen.
    if (!started_ || ended_ || controlView_->isStopped())
        return;
    if (!session_->running())
        session_->setRunning(true);
    DeviceTool::toFullScreen(broadcast_.landscape);
    startLive();
}

void MPLiveController::showLiveDetail() {
    if (detailView_)
        return;
    ended_ = true;
    detailView_ = add<MPLiveDetailView>();
    detailView_->setLiveDetail(controlView_->liveTime(), controlView_->maxCnt(), controlView_->maxLike());
    connect(detailView_, &MPLiveDetailView::closeLiveView, this, &MPLiveController::closeLiveView);
    setNeedsLayout();
    detailView_->show();
}

void MPLiveController::closeLiveView() {
    ended_ = true;
    start_.reset();
    if (session_) {
        session_->disconnect(this);
        session_->stopLive();
    }
    controlView_->destroy();
    DeviceTool::toFullScreen(false);
    if (setUp_)
        setUp_->dismiss();
    else
        dismiss();
}

}  // namespace rovane
