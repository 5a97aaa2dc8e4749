#include "Ui/ScrollView.h"

#include <QtMath>

namespace rovane {
namespace {

/// The seconds in which a fling slows to 1/e of its speed.
constexpr double kFlingTimeConstant = 0.4;
constexpr double kSlowestFling = 20;
/// A touch stops a fling faster than this without tapping anything.
constexpr double kCatchSpeed = 120;
constexpr double kPageTurnSpeed = 250;
constexpr double kOvershootSeconds = 0.025;
constexpr double kRubberStiffness = 0.55;
constexpr Duration kGlide = 300ms;
constexpr Duration kOvershoot = 90ms;

/// How far the content follows a finger that is `excess` beyond the end.
double rubberBand(double excess, double viewport) {
    const double pull = std::abs(excess) * kRubberStiffness;
    return std::copysign(pull * viewport / (pull + std::max(viewport, 1.0)), excess);
}

}  // namespace

ScrollView::ScrollView(Qt::Orientation axis) : axis_(axis) {
    onPan([this](const Drag& drag) { follow(drag); }, [this](const Drag& drag) { return wantsDrag(drag); });
}

void ScrollView::setContentLength(double length) {
    contentLength_ = length;
    ScrollView::layoutChildren();
}

void ScrollView::setInsets(double leading, double trailing) {
    const bool wasAtStart = offset_ <= minOffset();
    leadingInset_ = leading;
    trailingInset_ = trailing;
    if (wasAtStart && !isMoving())
        setOffset(minOffset());
    keepInRange();
    setNeedsLayout();
}

void ScrollView::holdOpen(double length) {
    const bool wasAtStart = offset_ <= minOffset();
    heldOpen_ = length;
    if (!dragging_ && (wasAtStart || offset_ < minOffset()))
        glideTo(minOffset(), kGlide);
}

double ScrollView::maxOffset() const {
    return std::max(minOffset(), contentLength_ + trailingInset_ - viewportLength());
}

void ScrollView::scrollTo(double offset, bool animated) {
    stopMotion();
    if (animated)
        glideTo(clamped(offset), kGlide);
    else
        setOffset(clamped(offset));
}

void ScrollView::shiftBy(double distance) {
    origin_ += distance;
    glideTarget_ += distance;
    setOffset(offset_ + distance);
}

void ScrollView::layoutChildren() {
    const int length = qCeil(contentLength_);
    content_->setFrame(isVertical() ? QRect(0, 0, width(), length) : QRect(0, 0, length, height()));
    keepInRange();
}

bool ScrollView::absorbTouch() {
    if (!fling_.isRunning())
        return false;
    fling_.stop();
    emit cameToRest();
    return std::abs(speed_) > kCatchSpeed;
}

bool ScrollView::scrollByWheel(QPointF delta) {
    if (!scrollEnabled_ || paging_ || along(delta) == 0 || minOffset() == maxOffset())
        return false;
    const double from = glide_.isRunning() ? glideTarget_ : offset_;
    emit dragBegan(0);
    stopMotion();
    glideTo(clamped(from - along(delta)), kGlide / 2);
    return true;
}

bool ScrollView::wantsDrag(const Drag& drag) const {
    if (!scrollEnabled_ || drag.isHorizontal() == isVertical())
        return false;
    if (bounces_ && (isVertical() || minOffset() < maxOffset()))
        return true;
    // At its end the view leaves the drag to a pager or a swipe back around it.
    return along(drag.translation) > 0 ? offset_ > minOffset() : offset_ < maxOffset();
}

void ScrollView::follow(const Drag& drag) {
    if (drag.phase == Drag::Phase::Began) {
        stopMotion();
        dragging_ = true;
        origin_ = offset_;
        emit dragBegan(-along(drag.velocity));
    }
    if (drag.isOver()) {
        dragging_ = false;
        const double velocity = drag.phase == Drag::Phase::Ended ? -along(drag.velocity) : 0;
        emit dragEnded(velocity);
        letGo(velocity);
        return;
    }
    const double wanted = origin_ - along(drag.translation);
    const double inRange = clamped(wanted);
    setOffset(bounces_ ? inRange + rubberBand(wanted - inRange, viewportLength()) : inRange);
}

void ScrollView::letGo(double velocity) {
    if (paging_ && viewportLength() > 0) {
        const double position = offset_ / viewportLength();
        double page = std::round(position);
        if (std::abs(velocity) > kPageTurnSpeed)
            page = velocity > 0 ? std::ceil(position) : std::floor(position);
        glideTo(clamped(page * viewportLength()), kGlide);
    } else if (offset_ != clamped(offset_)) {
        glideTo(clamped(offset_), kGlide);
    } else if (std::abs(velocity) > kSlowestFling) {
        startFling(velocity);
    } else {
        emit cameToRest();
    }
}

void ScrollView::startFling(double velocity) {
    origin_ = offset_;
    speed_ = velocity;
    fling_.start([this, velocity](Duration elapsed) {
        const double decay = std::exp(-toSeconds(elapsed) / kFlingTimeConstant);
        const double wanted = origin_ + velocity * kFlingTimeConstant * (1 - decay);
        const bool hitEnd = wanted != clamped(wanted);
        speed_ = velocity * decay;
        setOffset(clamped(wanted));
        if (hitEnd && bounces_) {
            glideTo(offset_ + speed_ * kOvershootSeconds, kOvershoot);
        } else if (hitEnd || std::abs(speed_) < kSlowestFling) {
            fling_.stop();
            emit cameToRest();
        }
    });
}

void ScrollView::glideTo(double target, Duration duration) {
    fling_.stop();
    origin_ = offset_;
    glideTarget_ = target;
    glide_.start({
        .duration = duration,
        .step = [this](double progress) { setOffset(std::lerp(origin_, glideTarget_, progress)); },
        .finished =
            [this] {
                if (offset_ != clamped(offset_))
                    glideTo(clamped(offset_), kGlide);
                else
                    emit cameToRest();
            },
    });
}

void ScrollView::stopMotion() {
    fling_.stop();
    glide_.stop();
}

void ScrollView::keepInRange() {
    if (!isMoving())
        setOffset(clamped(offset_));
}

void ScrollView::setOffset(double offset) {
    if (std::exchange(offset_, offset) == offset)
        return;
    const int shift = -qRound(offset);
    content_->setTranslation(isVertical() ? QPoint(0, shift) : QPoint(shift, 0));
    emit scrolled(offset);
}

}  // namespace rovane
