#include "MobileRoom/View/MPContentView.h"

#include "Chat/View/VideoInputView.h"
#include "Common/Model/RVStatTool.h"
#include "Common/View/BlurredCoverView.h"
#include "MobileRoom/View/MPBottomBar.h"
#include "Room/View/RoomStyles.h"
#include "Ui/Button.h"
#include "Ui/Placement.h"
#include "Ui/Screen.h"
#include "Ui/TextField.h"

namespace rovane {
namespace {}  // namespace

MPPreloadView::MPPreloadView()
    : roomImage_(add<BlurredCoverView>()), closeBtn_(add<Button>(Icon{"ic_live_close", "关闭"})) {
    closeBtn_->setTouchPolicy(TouchPolicy::Ignores);
}

void MPPreloadView::setRoomImage(const QString& address) {
    roomImage_->downloadImage(address, "default_room");
}

void MPPreloadView::layoutChildren() {
    place(roomImage_).fill();
    place(closeBtn_).size(RoomStyles::closeSide, RoomStyles::closeSide).right(0).top(RoomStyles::closeTop);
}

MPContentView::MPContentView()
    : View(Colors::videoGround),
      currentView_(add<View>()),
      preView_(add<MPPreloadView>()),
      nextView_(add<MPPreloadView>()),
      overlay_(currentView_->add<View>()),
      playerView_(currentView_->add<View>(Colors::videoGround)),
      gestureView_(currentView_->add<View>()),
      gestureOverlay_(gestureView_->add<View>()),
      bottomBar_(overlay_->add<MPBottomBar>()),
      inputBar_(overlay_->add<MPInputView>()) {
    overlay_->setTouchPolicy(TouchPolicy::ChildrenOnly);
    gestureOverlay_->setTouchPolicy(TouchPolicy::ChildrenOnly);
    // The overlay lies above the gestures so that its buttons get their taps; its empty parts let them by.
    overlay_->raise();
    inputBar_->hide();
    gestureView_->onTap([this] { emit controlTapScreen(); });
    // A finger that comes down while a released page still slides catches the neighbour's preview.
    for (View* surface : {gestureView_, static_cast<View*>(preView_), static_cast<View*>(nextView_)})
        surface->onPan([this](const Drag& drag) { panned(drag); });
    connect(bottomBar_->chatBtn(), &Button::clicked, this, &MPContentView::chatBtnClick);
    connect(bottomBar_->giftBtn(), &Button::clicked, this, &MPContentView::controlGiftClick);
    connect(bottomBar_->shareBtn(), &Button::clicked, this, &MPContentView::controlShareClick);
    connect(bottomBar_->landscapeBtn(), &Button::clicked, this, &MPContentView::controlLandscapeClick);
    connect(bottomBar_->moreBtn(), &Button::clicked, this, &MPContentView::bottomBarMoreClick);
    connect(inputBar_->sendBtn(), &Button::clicked, this, [this] { closeInput(true); });
    connect(inputBar_->textField(), &TextField::submitted, this, [this] { closeInput(true); });
    inputBar_->maskView()->onTap([this] { closeInput(false); });
}

void MPContentView::chatBtnClick() {
    inputBar_->show();
    inputBar_->raise();
    bottomBar_->hide();
    inputBar_->textField()->beginEditing();
}

void MPContentView::updateLayout(bool portrait) {
    const QSize screen = Screen::sizeIn(Orientation::Portrait);
    if (overlayLeft_ > screen.width() / 2.0)
        overlayLeft_ = portrait ? screen.width() : screen.height();
    setNeedsLayout();
}

void MPContentView::closeInput(bool sends) {
    inputBar_->hide();
    bottomBar_->show();
    inputBar_->textField()->endEditing();
    if (sends)
        emit controlSendClick(inputBar_->textField()->text());
}

MPContentView::Direction MPContentView::directionOf(QPointF translation) const {
    if (direction_ != Direction::None)
        return direction_;
    const double across = std::abs(translation.x());
    const double along = std::abs(translation.y());
    if (across > along)
        return Direction::Horizontal;
    if (across < along && !forbidVerticalPan_)
        return Direction::Vertical;
    return Direction::None;
}

void MPContentView::panned(const Drag& drag) {
    switch (drag.phase) {
    case Drag::Phase::Began:
        settling_.finish();
        direction_ = directionOf(drag.translation);
        panBegan();
        break;
    case Drag::Phase::Moved:
        if (direction_ == Direction::None) {
            direction_ = directionOf(drag.translation);
            panBegan();
        }
        panMoved(drag.translation);
        break;
    case Drag::Phase::Ended:
        panEnded(drag.translation);
        direction_ = Direction::None;
        break;
    case Drag::Phase::Cancelled:
        // A drag taken away from the finger ends where it began, and the next one may go either way.
        if (direction_ != Direction::None)
            settle(direction_, direction_ == Direction::Vertical ? verticalBegan_ : horizontalBegan_);
        direction_ = Direction::None;
        break;
    }
}

void MPContentView::panBegan() {
    if (direction_ == Direction::Vertical) {
        RVStatTool::trackEvent("mp_panvertical");
        verticalBegan_ = pageTop_;
    } else if (direction_ == Direction::Horizontal) {
        RVStatTool::trackEvent("mp_panhorizontal");
        horizontalBegan_ = overlayLeft_;
    }
}

void MPContentView::panMoved(QPointF translation) {
    const double pageHeight = gestureView_->height();
    if (direction_ == Direction::Vertical) {
        pageTop_ = std::clamp(verticalBegan_ + translation.y(), -pageHeight, pageHeight);
        layoutChildren();
    } else if (direction_ == Direction::Horizontal) {
        overlayLeft_ = std::clamp(horizontalBegan_ + translation.x(), 0.0, double(gestureView_->width()));
        layoutChildren();
    }
}

double MPContentView::verticalTarget(double translation) const {
    if (std::abs(verticalBegan_) >= kRestTolerance)
        return verticalBegan_ + translation;
    if (translation >= kSwipeThreshold)
        return gestureView_->height();
    if (translation < -kSwipeThreshold)
        return -gestureView_->height();
    return 0;
}

double MPContentView::horizontalTarget(double translation) const {
    const double pageWidth = gestureView_->width();
    double target = horizontalBegan_ + translation;
    if (translation > 0 && translation <= kSwipeThreshold && horizontalBegan_ < kRestTolerance)
        target = 0;
    else if (translation > kSwipeThreshold)
        target = pageWidth;
    else if (translation >= -kSwipeThreshold && translation < 0 && horizontalBegan_ >= pageWidth)
        target = pageWidth;
    else if (translation < -kSwipeThreshold)
        target = 0;
    return std::clamp(target, 0.0, pageWidth);
}

void MPContentView::panEnded(QPointF translation) {
    if (direction_ == Direction::Vertical)
        settle(direction_, verticalTarget(translation.y()));
    else if (direction_ == Direction::Horizontal)
        settle(direction_, horizontalTarget(translation.x()));
}

void MPContentView::settle(Direction direction, double target) {
    // While the page slides, a finger that comes down anywhere on it swipes on, even over the chat list.
    if (direction == Direction::Vertical)
        overlay_->setTouchPolicy(TouchPolicy::Ignores);
    double& position = direction == Direction::Vertical ? pageTop_ : overlayLeft_;
    const double from = position;
    const auto duration = std::chrono::duration_cast<Duration>(
        std::chrono::duration<double>(std::abs(target - from) / kSettleSpeed));
    settling_.start({
        .duration = duration,
        .easing = QEasingCurve::Linear,
        .step =
            [this, &position, from, target](double progress) {
                position = from + (target - from) * progress;
                layoutChildren();
            },
        .finished =
            [this, direction, target] {
                if (direction == Direction::Vertical)
                    pageSettled(target);
            },
    });
}

void MPContentView::pageSettled(double target) {
    // The page goes back in place at once: the room loads the neighbour into it.
    pageTop_ = 0;
    overlay_->setTouchPolicy(TouchPolicy::ChildrenOnly);
    layoutChildren();
    if (target < -kSwipeThreshold)
        emit scrollToNext(true);
    else if (target > kSwipeThreshold)
        emit scrollToNext(false);
}

void MPContentView::layoutChildren() {
    const int pageHeight = height();
    const int top = qRound(pageTop_);
    place(currentView_).fillWidth().top(top).height(pageHeight);
    place(preView_).fillWidth().top(top - pageHeight).height(pageHeight);
    place(nextView_).fillWidth().top(top + pageHeight).height(pageHeight);
    place(playerView_).fill();
    place(gestureView_).fill();
    place(overlay_).left(qRound(overlayLeft_)).top(0).width(width()).height(pageHeight);
    place(gestureOverlay_).left(qRound(overlayLeft_)).top(0).width(width()).height(pageHeight);
    place(bottomBar_).fillWidth().bottom().height(MPBottomBar::kHeight);
    place(inputBar_).fill();
}

}  // namespace rovane
