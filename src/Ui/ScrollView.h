#pragma once

#include "Ui/View.h"

namespace rovane {

/// Scrolls its `content()` along one axis, with a finger's momentum and bounce, or page by page.
/// The offset is the content's position at the view's leading edge; at rest at the start it is minus
/// the leading inset.
class ScrollView : public View {
    Q_OBJECT

public:
    explicit ScrollView(Qt::Orientation axis = Qt::Vertical);

    /// The parent of everything that scrolls.
    View* content() const { return content_; }
    double contentLength() const { return contentLength_; }
    void setContentLength(double length);
    double leadingInset() const { return leadingInset_; }
    double trailingInset() const { return trailingInset_; }
    void setInsets(double leading, double trailing);
    /// Extra room before the content, as a refresh header needs while it works.
    void holdOpen(double length);

    double offset() const { return offset_; }
    double minOffset() const { return -leadingInset_ - heldOpen_; }
    double maxOffset() const;
    double viewportLength() const { return axis_ == Qt::Vertical ? height() : width(); }
    void scrollTo(double offset, bool animated = false);
    void scrollToTop(bool animated = false) { scrollTo(minOffset(), animated); }
    void scrollToEnd(bool animated = false) { scrollTo(maxOffset(), animated); }
    /// Moves the offset without disturbing a drag or a fling: for content added or removed out of sight.
    void shiftBy(double distance);

    void setBounces(bool bounces) { bounces_ = bounces; }
    void setPaging(bool paging) { paging_ = paging; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    bool isDragging() const { return dragging_; }
    bool isMoving() const { return dragging_ || fling_.isRunning() || glide_.isRunning(); }

signals:
    void scrolled(double offset);
    /// The velocities are those of the offset, in points a second: positive towards the end. A wheel gives
    /// none at its start.
    void dragBegan(double velocity);
    void dragEnded(double velocity);
    void cameToRest();

protected:
    /// Subclasses call this before they lay out their content.
    void layoutChildren() override;
    bool absorbTouch() override;
    bool scrollByWheel(QPointF delta) override;
    bool isVertical() const { return axis_ == Qt::Vertical; }

private:
    double along(QPointF vector) const { return isVertical() ? vector.y() : vector.x(); }
    double clamped(double offset) const { return std::clamp(offset, minOffset(), maxOffset()); }
    bool wantsDrag(const Drag& drag) const;
    void follow(const Drag& drag);
    void letGo(double velocity);
    void startFling(double velocity);
    void glideTo(double target, Duration duration);
    void stopMotion();
    void keepInRange();
    void setOffset(double offset);

    Qt::Orientation axis_;
    View* content_ = add<View>();
    double contentLength_ = 0;
    double leadingInset_ = 0;
    double trailingInset_ = 0;
    double heldOpen_ = 0;
    double offset_ = 0;
    /// The offset at which the running drag, fling or glide began.
    double origin_ = 0;
    double glideTarget_ = 0;
    double speed_ = 0;
    bool bounces_ = true;
    bool paging_ = false;
    bool scrollEnabled_ = true;
    bool dragging_ = false;
    FrameTicker fling_{FrameTicker::Motion::Settling};
    Tween glide_;
};

}  // namespace rovane
