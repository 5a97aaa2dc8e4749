#include "Common/View/RVTimerBtn.h"

#include "Common/View/Styles.h"

namespace rovane {
RVTimerBtn::RVTimerBtn(int startCount, QString prefix, QString suffix)
    : Button({}, Styles::timerTitle), prefix_(std::move(prefix)), suffix_(std::move(suffix)) {
    setFill(Colors::black(0.6));
    setCornerRadius(Metrics::cornerRadius);
    showCount(startCount);
    setVisible(false);
}

void RVTimerBtn::setupTimer(int seconds) {
    showCount(seconds);
    setVisible(true);
    raise();
    countdown_.start(seconds, [this](int remaining) {
        showCount(remaining);
        if (remaining == 0)
            emit timerEnded();
    });
}

void RVTimerBtn::stopTimer() {
    countdown_.stop();
    setVisible(false);
}

void RVTimerBtn::showCount(int seconds) {
    setTitle(prefix_ + QString::number(seconds) + suffix_);
}

}  // namespace rovane
