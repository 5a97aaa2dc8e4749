#pragma once

#include "Platform/Owner.h"
#include "Platform/Scope.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <map>
#include <optional>

namespace rovane {

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;

inline double toSeconds(Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

/// The source of all time on the main thread.
class Clock : public QObject, public Service<Clock> {
public:
    /// Follows the system's time.
    Clock();
    /// Stands at `start` and moves only by `advance`.
    explicit Clock(const QDateTime& start);

    static QDateTime now();
    static double secondsSinceEpoch();
    /// Never jumps, whatever happens to the date.
    static Duration uptime();
    static void after(Duration delay, Owner owner, Action action);

    /// Moves a standing clock on, running what falls due in order.
    void advance(Duration duration);

private:
    friend class Timer;
    using Ticket = std::pair<Duration, quint64>;

    Ticket schedule(Duration due, Action action);
    void runUntil(Duration limit);
    void setAlarm();

    std::optional<QDateTime> standingStart_;
    Duration advanced_{};
    QElapsedTimer elapsed_;
    QTimer alarm_;
    std::map<Ticket, Action> queue_;
    quint64 nextSerial_ = 0;
};

/// A timer on the `Clock` that stops when it is destroyed. Starting it again replaces the earlier run.
class Timer {
public:
    Timer() = default;
    ~Timer() { stop(); }
    Q_DISABLE_COPY_MOVE(Timer)

    void startOnce(Duration delay, Action action);
    void startRepeating(Duration interval, Action action);
    void stop();
    /// Runs the action of an active timer without waiting for it.
    void fireNow();
    bool isActive() const { return ticket_.has_value(); }

private:
    void schedule(Duration due);
    void fire();

    QPointer<Clock> clock_;
    std::optional<Clock::Ticket> ticket_;
    std::optional<Duration> interval_;
    Action action_;
};

}  // namespace rovane
