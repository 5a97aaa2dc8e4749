#pragma once

#include "Common/Model/Countdown.h"
#include "Common/View/Styles.h"
#include "Ui/Button.h"

namespace rovane {

/// The button that has a verification code sent. After a code went out it counts down, disabled, and
/// then offers itself again. The count belongs to the button, so it stops when its page goes.
class CodeButton : public Button {
public:
    /// Pages count in their own way: what the first second shows, and whether 0 has a second of its own
    /// before the button is offered again.
    struct CountRule {
        bool showsFullCount = true;
        bool holdsZero = false;
    };

    /// `countFormat` shows the seconds left, as in "%1s".
    explicit CodeButton(QString title = "获取验证码", QString countFormat = "%1s",
                        const TextStyle& style = Styles::codeButtonTitle);

    /// Starting again restarts the one count.
    void startCountdown(int seconds = kSeconds);
    void setCountRule(CountRule rule) { rule_ = rule; }
    void stopCountdown();
    bool isCounting() const { return countdown_.isRunning(); }

    static constexpr int kSeconds = 60;

private:
    void showReady();

    QString readyTitle_;
    QString countFormat_;
    CountRule rule_;
    Countdown countdown_;
};

}  // namespace rovane
