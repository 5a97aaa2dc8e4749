#pragma once

#include "Common/Model/Countdown.h"
#include "Ui/Button.h"

namespace rovane {

/// The button that has a verification code sent. After a code went out it counts down, disabled, and
/// then offers itself again. The count belongs to the button, so it stops when its page goes.
class CodeButton : public Button {
public:
    /// `countFormat` shows the seconds left, as in "%1s".
    explicit CodeButton(QString title = "获取验证码", QString countFormat = "%1s", int fontSize = 12);

    /// Starting again restarts the one count.
    void startCountdown(int seconds = kSeconds);
    /// The count then shows 0 for a second of its own before the button offers itself again.
    void setHoldsZero(bool holds) { holdsZero_ = holds; }
    void stopCountdown();
    bool isCounting() const { return countdown_.isRunning(); }

    static constexpr int kSeconds = 60;

private:
    void showReady();

    QString countFormat_;
    bool holdsZero_ = false;
    Countdown countdown_;
};

}  // namespace rovane
