#include "Ui/Animation.h"

#include "Ui/Trace.h"

namespace rovane {
namespace {

/// Motion that waits for pictures coming further apart than this would look jerky: below 15 a second it
/// goes on with the beat.
constexpr Duration kLongestPictureGap{66};

void updateAll(std::vector<QPointer<QWidget>>& widgets) {
    for (const QPointer<QWidget>& widget : std::exchange(widgets, {})) {
        if (widget)
            widget->update();
    }
}

}  // namespace

bool FrameClock::isSettling() const {
    return std::ranges::any_of(tickers_, [](const FrameTicker* ticker) {
        return ticker && ticker->motion_ == FrameTicker::Motion::Settling;
    });
}

void FrameClock::updateWithBeat(QWidget* widget) {
    updateLater(widget, &FrameClock::dueForRepaint_);
}

void FrameClock::updateWithPicture(QWidget* widget) {
    updateLater(widget, &FrameClock::dueWithPicture_);
}

void FrameClock::updateLater(QWidget* widget, std::vector<QPointer<QWidget>> FrameClock::*due) {
    FrameClock* clock = Scope::find<FrameClock>();
    if (!clock || !clock->timer_.isActive()) {
        widget->update();
        return;
    }
    std::vector<QPointer<QWidget>>& waiting = clock->*due;
    if (std::ranges::none_of(waiting, [widget](const auto& each) { return each == widget; }))
        waiting.emplace_back(widget);
}

bool FrameClock::picturesFlow(Duration now) const {
    return lastPictureAt_ && now - *lastPictureAt_ < kLongestPictureGap;
}

void FrameClock::add(FrameTicker* ticker) {
    tickers_.push_back(ticker);
    if (!timer_.isActive())
        timer_.startRepeating(kFrame, [this] { beat(); });
}

void FrameClock::remove(FrameTicker* ticker) {
    // Only marked here, because a frame callback may stop any ticker while the beat walks the list.
    std::ranges::replace(tickers_, ticker, nullptr);
}

void FrameClock::beat() {
    const bool settling = isSettling();
    if (settling)
        Trace::frameBegan(kFrame, lastBeatSettled_);
    else if (lastBeatSettled_)
        Trace::motionRested();
    lastBeatSettled_ = settling;
    const Duration now = Clock::uptime();
    const bool picture = !dueForRepaint_.empty();
    const bool stepsWithPicture = picture || !picturesFlow(now);
    for (size_t index = 0, count = tickers_.size(); index < count; ++index) {
        const FrameTicker* ticker = tickers_[index];
        if (ticker && (ticker->cadence_ == FrameTicker::Cadence::EveryBeat || stepsWithPicture))
            callIfSet(ticker->frame_, now - ticker->startedAt_);
    }
    std::erase(tickers_, nullptr);
    if (picture)
        lastPictureAt_ = now;
    updateAll(dueForRepaint_);
    // The last beat leaves nothing waiting.
    if (stepsWithPicture || tickers_.empty())
        updateAll(dueWithPicture_);
    if (settling && !isSettling())
        Trace::motionRested();
    if (tickers_.empty()) {
        timer_.stop();
        lastBeatSettled_ = false;
    }
}

void FrameTicker::start(std::function<void(Duration)> frame) {
    stop();
    frame_ = std::move(frame);
    startedAt_ = Clock::uptime();
    clock_ = &FrameClock::shared();
    clock_->add(this);
}

void FrameTicker::stop() {
    if (clock_)
        clock_->remove(this);
    clock_.clear();
}

QEasingCurve springEasing(double damping) {
    QEasingCurve curve(QEasingCurve::OutElastic);
    curve.setPeriod(0.25 + 0.75 * std::clamp(damping, 0.0, 1.0));
    return curve;
}

void Tween::start(Animation animation) {
    animation_ = std::move(animation);
    end_.startOnce(animation_.duration, [this] {
        ticker_.stop();
        const Animation ended = std::move(animation_);
        callIfSet(ended.step, 1.0);
        callIfSet(ended.finished);
    });
    ticker_.start([this](Duration elapsed) {
        const double time = toSeconds(elapsed) / toSeconds(std::max(animation_.duration, 1ms));
        callIfSet(animation_.step, animation_.easing.valueForProgress(time));
    });
    callIfSet(animation_.step, 0.0);
}

void Tween::stop() {
    ticker_.stop();
    end_.stop();
}

void Tween::finish() {
    end_.fireNow();
}

}  // namespace rovane
