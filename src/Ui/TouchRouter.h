#pragma once

#include "Ui/View.h"

#include <deque>

class QMouseEvent;
class QWheelEvent;

namespace rovane {

/// Turns a window's mouse into a finger. It watches the window and not the widgets, so that a list can
/// take a touch over from a button, and a drag survives the recycling of the row it began on.
/// Widgets that are not views, such as the editor inside a text field, get the plain mouse events.
class TouchRouter : public QObject {
public:
    explicit TouchRouter(View* root);

    /// The widget that a touch at `point`, in the coordinates of `widget`, lands on.
    static QWidget* hitTest(QWidget* widget, QPointF point);

    /// Ends the running touch without a tap.
    void cancel();
    /// Whether a finger is down, on a view or on a plain widget.
    bool isTouching() const { return touching_ || plainTarget_; }

    bool eventFilter(QObject* window, QEvent* event) override;

private:
    struct Sample {
        Duration time;
        QPointF position;
    };

    bool handleMouse(QMouseEvent* event);
    bool handleWheel(QWheelEvent* event);
    void forwardToPlainWidget(QMouseEvent* event, QPointF position);

    void press(QWidget* target, QPointF position);
    void move(QPointF position);
    void release();
    void beginPan();
    void beginLongPress(View* view);
    void beginDrag(View* view, DragHandler handler);
    void tap(View* view);
    void finish(Drag::Phase phase);
    void forgetTap();

    /// `hitTest` as though `widget` stood still.
    static QWidget* hitWithin(QWidget* widget, QPointF point);
    /// Where a point of `widget`'s frame, as laid out, falls on its content when the widget is turned.
    static QPointF untwist(const QWidget* widget, QPointF point);
    /// A point of the root in the coordinates of `widget`, through the turns of the views on the way.
    QPointF mapFromRoot(const QWidget* widget, QPointF point) const;

    View* innermost(const std::function<bool(const View&, const Gestures&)>& wants) const;
    Drag dragFor(const View* view, Drag::Phase phase) const;

    View* root_;
    QPointer<QWidget> plainTarget_;
    bool touching_ = false;
    bool leftSlop_ = false;
    /// The views under the finger, innermost first.
    std::vector<QPointer<View>> views_;
    QPointF start_;
    std::deque<Sample> samples_;
    QPointer<View> tapTarget_;
    QPointer<View> dragTarget_;
    DragHandler dragHandler_;
    Timer longPressTimer_;
    QPointer<View> firstTapTarget_;
    Timer singleTapTimer_;
};

}  // namespace rovane
