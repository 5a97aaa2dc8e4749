#pragma once

#include <functional>

class QWidget;

namespace rovane {

/// Calls `painted` once, from inside the next paint event of `widget`; never when the widget goes first.
void onNextPaint(QWidget* widget, std::function<void()> painted);

/// Calls `work` once the next paint of `widget` is over and sent to the screen: the place for what the
/// first picture of a window need not wait for.
void afterNextPaint(QWidget* widget, std::function<void()> work);

}  // namespace rovane
