#pragma once

#include "Platform/Owner.h"

#include <QPointF>

namespace rovane {

/// One moment of a pan or a long press.
struct Drag {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    /// Where the finger went down and where it is now, in the view's coordinates.
    QPointF start;
    QPointF position;
    /// On the screen, so it stays right when the view follows the finger.
    QPointF translation;
    /// In points a second.
    QPointF velocity;

    bool isOver() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
    bool isHorizontal() const { return std::abs(translation.x()) > std::abs(translation.y()); }
};

using DragHandler = std::function<void(const Drag&)>;
using DragFilter = std::function<bool(const Drag&)>;

/// What a view does with touches. Of the views under a finger, the innermost that wants a gesture gets it.
struct Gestures {
    std::function<void(QPoint)> tap;
    Action doubleTap;
    DragHandler longPress;
    DragHandler pan;
    DragFilter wantsPan;
};

}  // namespace rovane
