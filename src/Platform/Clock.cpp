#include "Platform/Clock.h"

namespace rovane {

Clock::Clock() {
    elapsed_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    connect(&alarm_, &QTimer::timeout, this, [this] {
        runUntil(uptime());
        setAlarm();
    });
}

Clock::Clock(const QDateTime& start) : standingStart_(start) {}

QDateTime Clock::now() {
    const Clock& clock = shared();
    return clock.standingStart_ ? clock.standingStart_->addMSecs(clock.advanced_.count())
                                : QDateTime::currentDateTime();
}

double Clock::secondsSinceEpoch() {
    // Not through `now`: the local time that it works out costs a look-up of the time zone, at every
    // chat line.
    const Clock& clock = shared();
    const qint64 milliseconds = clock.standingStart_
                                    ? clock.standingStart_->toMSecsSinceEpoch() + clock.advanced_.count()
                                    : QDateTime::currentMSecsSinceEpoch();
    return toSeconds(Duration(milliseconds));
}

Duration Clock::uptime() {
    const Clock& clock = shared();
    return clock.standingStart_ ? clock.advanced_ : Duration(clock.elapsed_.elapsed());
}

void Clock::after(Duration delay, Owner owner, Action action) {
    shared().schedule(uptime() + delay, [owner = std::move(owner), action = std::move(action)] {
        if (owner.isAlive())
            action();
    });
}

void Clock::advance(Duration duration) {
    Q_ASSERT(standingStart_);
    const Duration target = advanced_ + duration;
    runUntil(target);
    advanced_ = target;
}

Clock::Ticket Clock::schedule(Duration due, Action action) {
    const Ticket ticket{due, nextSerial_++};
    const auto entry = queue_.emplace(ticket, std::move(action)).first;
    if (entry == queue_.begin())
        setAlarm();
    return ticket;
}

void Clock::runUntil(Duration limit) {
    while (!queue_.empty() && queue_.begin()->first.first <= limit) {
        const auto entry = queue_.extract(queue_.begin());
        advanced_ = std::max(advanced_, entry.key().first);
        entry.mapped()();
    }
}

void Clock::setAlarm() {
    if (standingStart_ || queue_.empty())
        return;
    // QTimer counts in an int; waking early only sets the alarm again.
    alarm_.start(std::clamp<Duration>(queue_.begin()->first.first - uptime(), 0ms, 24h));
}

void Timer::startOnce(Duration delay, Action action) {
    stop();
    interval_.reset();
    action_ = std::move(action);
    schedule(Clock::uptime() + delay);
}

void Timer::startRepeating(Duration interval, Action action) {
    startOnce(interval, std::move(action));
    interval_ = std::max(interval, 1ms);
}

void Timer::stop() {
    if (ticket_ && clock_)
        clock_->queue_.erase(*ticket_);
    ticket_.reset();
}

void Timer::fireNow() {
    if (!ticket_ || !clock_)
        return;
    clock_->queue_.erase(*ticket_);
    // A repeating timer beats on from now.
    ticket_->first = Clock::uptime();
    fire();
}

void Timer::schedule(Duration due) {
    clock_ = &Clock::shared();
    ticket_ = clock_->schedule(due, [this] { fire(); });
}

void Timer::fire() {
    const Duration due = ticket_->first;
    ticket_.reset();
    if (interval_) {
        // Keep the rhythm, but do not make up for beats that were missed.
        const Duration now = Clock::uptime();
        schedule(due + *interval_ > now ? due + *interval_ : now + *interval_);
    }
    callIfSet(action_);
}

}  // namespace rovane
