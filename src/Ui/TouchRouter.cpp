#include "Ui/TouchRouter.h"

#include "Ui/Trace.h"

#include <QApplication>
#include <QMouseEvent>

namespace rovane {
namespace {

constexpr double kSlop = 8;
constexpr Duration kLongPressDelay = 500ms;
constexpr Duration kDoubleTapWindow = 250ms;
constexpr Duration kVelocityWindow = 100ms;
constexpr double kPointsPerWheelUnit = 0.6;

}  // namespace

TouchRouter::TouchRouter(View* root) : root_(root) {}

QPointF TouchRouter::untwist(const QWidget* widget, QPointF point) {
    const auto* view = qobject_cast<const View*>(widget);
    return view ? view->turn().inverted().map(point) : point;
}

QPointF TouchRouter::mapFromRoot(const QWidget* widget, QPointF point) const {
    std::vector<const QWidget*> chain;
    for (const QWidget* step = widget; step && step != root_; step = step->parentWidget())
        chain.push_back(step);
    for (auto step = chain.rbegin(); step != chain.rend(); ++step)
        point = untwist(*step, point - (*step)->pos());
    return point;
}

QWidget* TouchRouter::hitTest(QWidget* widget, QPointF point) {
    QWidget* hit = hitWithin(widget, point);
    // A moving view keeps the touch from its children, and `press` makes nothing of it.
    const auto* view = qobject_cast<View*>(widget);
    return hit && view && view->isSliding() ? widget : hit;
}

QWidget* TouchRouter::hitWithin(QWidget* widget, QPointF point) {
    const auto* view = qobject_cast<View*>(widget);
    point = untwist(widget, point);
    if (widget->isHidden() || !widget->rect().contains(point.toPoint()) ||
        widget->testAttribute(Qt::WA_TransparentForMouseEvents))
        return nullptr;
    if (view && (view->touchPolicy() == View::TouchPolicy::Ignores || view->opacity() == 0))
        return nullptr;
    if (view && view->touchPolicy() == View::TouchPolicy::Swallows)
        return widget;

    const QObjectList& children = widget->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* childWidget = qobject_cast<QWidget*>(*child);
        if (!childWidget || childWidget->isWindow())
            continue;
        if (QWidget* hit = hitTest(childWidget, point - QPointF(childWidget->pos())))
            return hit;
    }
    if (!view)
        return widget;
    const bool listens = view->touchPolicy() == View::TouchPolicy::TakesIfListening && view->gestures_;
    return listens || view->touchPolicy() == View::TouchPolicy::Takes ? widget : nullptr;
}

void TouchRouter::cancel() {
    finish(Drag::Phase::Cancelled);
}

bool TouchRouter::eventFilter(QObject*, QEvent* event) {
    if (QApplication::activePopupWidget())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return handleMouse(static_cast<QMouseEvent*>(event));
    case QEvent::Wheel:
        return handleWheel(static_cast<QWheelEvent*>(event));
    default:
        return false;
    }
}

bool TouchRouter::handleMouse(QMouseEvent* event) {
    const QPointF position = root_->mapFrom(root_->window(), event->position());
    const bool inside = root_->rect().contains(position.toPoint());
    if (!touching_ && !plainTarget_ && !inside)
        return false;

    const bool leftButton = event->button() == Qt::LeftButton;
    if (event->type() == QEvent::MouseButtonPress && leftButton) {
        cancel();
        QWidget* target = hitTest(root_, position);
        plainTarget_ = qobject_cast<View*>(target) ? nullptr : target;
        if (!plainTarget_)
            press(target, position);
    }

    if (plainTarget_) {
        forwardToPlainWidget(event, position);
    } else if (touching_ && event->type() == QEvent::MouseMove) {
        move(position);
    } else if (touching_ && event->type() == QEvent::MouseButtonRelease && leftButton) {
        samples_.push_back({Clock::uptime(), position});
        release();
        // The benchmarks time a tap from the finger to the first picture after it was handled.
        Trace::markNextPaint(root_, "tap-answered");
    }
    return true;
}

void TouchRouter::forwardToPlainWidget(QMouseEvent* event, QPointF position) {
    QWidget* widget = plainTarget_;
    if (event->type() == QEvent::MouseButtonRelease)
        plainTarget_.clear();
    if (event->type() == QEvent::MouseButtonPress &&
        (widget->focusProxy() || widget->focusPolicy() != Qt::NoFocus))
        widget->setFocus(Qt::MouseFocusReason);
    QMouseEvent local(event->type(), mapFromRoot(widget, position), event->globalPosition(), event->button(),
                      event->buttons(), event->modifiers());
    QApplication::sendEvent(widget, &local);
}

bool TouchRouter::handleWheel(QWheelEvent* event) {
    const QPoint position = root_->mapFrom(root_->window(), event->position()).toPoint();
    const QPointF delta = event->pixelDelta().isNull() ? QPointF(event->angleDelta()) * kPointsPerWheelUnit
                                                       : QPointF(event->pixelDelta());
    QWidget* target = hitTest(root_, position);
    // A plain widget, such as a web page, scrolls itself.
    if (target && !qobject_cast<View*>(target)) {
        QWheelEvent local(mapFromRoot(target, position), event->globalPosition(), event->pixelDelta(),
                          event->angleDelta(), event->buttons(), event->modifiers(), event->phase(),
                          event->inverted());
        QApplication::sendEvent(target, &local);
        return true;
    }
    for (QWidget* widget = target; widget; widget = widget->parentWidget()) {
        auto* view = qobject_cast<View*>(widget);
        if (view && view->scrollByWheel(delta))
            break;
    }
    return true;
}

void TouchRouter::press(QWidget* target, QPointF position) {
    touching_ = true;
    leftSlop_ = false;
    start_ = position;
    samples_ = {{Clock::uptime(), position}};

    views_.clear();
    bool absorbed = false;
    for (QWidget* widget = target; widget; widget = widget->parentWidget()) {
        if (auto* view = qobject_cast<View*>(widget)) {
            views_.emplace_back(view);
            absorbed |= view->absorbTouch();
            absorbed |= view->isSliding();
        }
    }
    if (absorbed)
        return;

    // A disabled control still keeps the tap from the views around it.
    View* tappable =
        innermost([](const View&, const Gestures& gestures) { return gestures.tap || gestures.doubleTap; });
    if (tappable && tappable->isEnabled()) {
        tapTarget_ = tappable;
        tappable->setPressed(true);
    }
    if (QPointer<View> holdable = innermost([](const View& view, const Gestures& gestures) {
            return view.isEnabled() && gestures.longPress;
        }))
        longPressTimer_.startOnce(kLongPressDelay, [this, holdable] { beginLongPress(holdable); });
}

void TouchRouter::move(QPointF position) {
    samples_.push_back({Clock::uptime(), position});
    while (samples_.front().time < samples_.back().time - kVelocityWindow)
        samples_.pop_front();

    if (dragTarget_) {
        callIfSet(dragHandler_, dragFor(dragTarget_, Drag::Phase::Moved));
    } else if (!leftSlop_ && QLineF(start_, position).length() > kSlop) {
        leftSlop_ = true;
        longPressTimer_.stop();
        beginPan();
    }
}

void TouchRouter::release() {
    const QPointer<View> target = tapTarget_;
    finish(Drag::Phase::Ended);
    if (target && target->isVisible() && target->isEnabled() &&
        target->rect().contains(mapFromRoot(target, samples_.back().position).toPoint()))
        tap(target);
}

void TouchRouter::beginPan() {
    View* view = innermost([this](const View& view, const Gestures& gestures) {
        return view.isEnabled() && gestures.pan &&
               (!gestures.wantsPan || gestures.wantsPan(dragFor(&view, Drag::Phase::Began)));
    });
    if (view)
        beginDrag(view, view->gestures_->pan);
}

void TouchRouter::beginLongPress(View* view) {
    if (view && view->isVisible())
        beginDrag(view, view->gestures_->longPress);
}

void TouchRouter::beginDrag(View* view, DragHandler handler) {
    forgetTap();
    leftSlop_ = true;
    dragTarget_ = view;
    dragHandler_ = std::move(handler);
    callIfSet(dragHandler_, dragFor(view, Drag::Phase::Began));
}

void TouchRouter::tap(View* view) {
    const QPoint position = mapFromRoot(view, samples_.back().position).toPoint();
    if (!view->gestures_->doubleTap) {
        callIfSet(view->gestures_->tap, position);
    } else if (singleTapTimer_.isActive() && firstTapTarget_ == view) {
        singleTapTimer_.stop();
        callIfSet(view->gestures_->doubleTap);
    } else {
        firstTapTarget_ = view;
        singleTapTimer_.startOnce(kDoubleTapWindow, [this, position] {
            if (firstTapTarget_)
                callIfSet(firstTapTarget_->gestures_->tap, position);
        });
    }
}

void TouchRouter::finish(Drag::Phase phase) {
    touching_ = false;
    longPressTimer_.stop();
    forgetTap();
    if (const View* view = std::exchange(dragTarget_, nullptr))
        callIfSet(std::exchange(dragHandler_, {}), dragFor(view, phase));
}

void TouchRouter::forgetTap() {
    if (View* view = std::exchange(tapTarget_, nullptr))
        view->setPressed(false);
}

View* TouchRouter::innermost(const std::function<bool(const View&, const Gestures&)>& wants) const {
    const auto found = std::ranges::find_if(
        views_, [&](const View* view) { return view && view->gestures_ && wants(*view, *view->gestures_); });
    return found == views_.end() ? nullptr : found->data();
}

Drag TouchRouter::dragFor(const View* view, Drag::Phase phase) const {
    const Sample& last = samples_.back();
    const Sample& first = *std::ranges::find_if(
        samples_, [&](const Sample& sample) { return sample.time >= last.time - kVelocityWindow; });
    const double seconds = toSeconds(last.time - first.time);
    // The movements are the screen's, turned as the view is turned.
    const auto turned = [&](QPointF from, QPointF to) {
        return mapFromRoot(view, to) - mapFromRoot(view, from);
    };
    return {
        .phase = phase,
        .start = mapFromRoot(view, start_),
        .position = mapFromRoot(view, last.position),
        .translation = turned(start_, last.position),
        .velocity = seconds > 0 ? turned(first.position, last.position) / seconds : QPointF(),
    };
}

}  // namespace rovane
