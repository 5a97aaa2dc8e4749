#include "Common/View/RVTimerBtn.h"

#include "Common/Model/Formats.h"

namespace rovane {

RVTimerBtn::RVTimerBtn(QString prefix, QString suffix, bool isTimeFormat, Action ended)
    : Label({}, 12, Qt::white, Qt::AlignCenter),
      prefix_(std::move(prefix)),
      suffix_(std::move(suffix)),
      isTimeFormat_(isTimeFormat),
      ended_(std::move(ended)) {
    setBackground(Colors::black(0.6));
    setCornerRadius(3);
    hide();
}

void RVTimerBtn::setupTimer(int seconds) {
    if (countdown_.isRunning())
        return;
    setText({});
    show();
    countdown_.start(seconds, [this](int remaining) { tick(remaining); });
}

void RVTimerBtn::stopTimer() {
    countdown_.stop();
    hide();
}

void RVTimerBtn::tick(int remaining) {
    setText(prefix_ + (isTimeFormat_ ? clockText(remaining) : QString::number(remaining) + suffix_));
    if (remaining > 0)
        return;
    stopTimer();
    callIfSet(ended_);
}

}  // namespace rovane
