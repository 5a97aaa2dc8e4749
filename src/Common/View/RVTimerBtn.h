#pragma once

#include "Common/Model/Countdown.h"
#include "Ui/Button.h"

namespace rovane {

/// A button that counts seconds down in its title, as "即将播放广告：8s", and then says it is done.
class RVTimerBtn : public Button {
    Q_OBJECT

public:
    RVTimerBtn(int startCount, QString prefix, QString suffix);

    /// Shows the button and counts down from `seconds`.
    void setupTimer(int seconds);
    void stopTimer();
    bool isCounting() const { return countdown_.isRunning(); }

signals:
    void timerEnded();

private:
    void showCount(int seconds);

    QString prefix_;
    QString suffix_;
    Countdown countdown_;
};

}  // namespace rovane
