#pragma once

#include "Common/Model/Countdown.h"
#include "Ui/Label.h"

namespace rovane {

/// A small dark plate that counts down and hides itself at 0.
class RVTimerBtn : public Label {
public:
    /// With `isTimeFormat` the count reads as a clock, and has no suffix.
    RVTimerBtn(QString prefix, QString suffix, bool isTimeFormat, Action ended);

    /// Does nothing while a count-down runs.
    void setupTimer(int seconds);
    void stopTimer();

private:
    void tick(int remaining);

    QString prefix_;
    QString suffix_;
    bool isTimeFormat_;
    Action ended_;
    Countdown countdown_;
};

}  // namespace rovane
