#pragma once

#include "Platform/Clock.h"

#include <QEasingCurve>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace rovane {

class FrameTicker;

/// The one beat behind all animation. It stops when nothing moves.
class FrameClock : public QObject, public Service<FrameClock> {
public:
    static constexpr Duration kFrame{16};

    /// Whether something moves that will come to rest by itself.
    bool isSettling() const;
    /// Repaints `widget` with the next beat while something moves, at once otherwise. A view whose
    /// picture changes by itself, as a video does, is then painted together with what moves over it,
    /// once a frame, rather than once for its picture and once for the motion.
    static void updateWithBeat(QWidget* widget);
    /// For what moves over a video: repaints `widget` with the next beat that paints a new picture of the
    /// video, so that the screen is composed once a picture rather than once a beat. While no pictures
    /// come, with the next beat.
    static void updateWithPicture(QWidget* widget);

private:
    friend class FrameTicker;

    void add(FrameTicker* ticker);
    void remove(FrameTicker* ticker);
    void beat();
    /// Repaints with the beat, or at once when nothing moves.
    static void updateLater(QWidget* widget, std::vector<QPointer<QWidget>> FrameClock::*due);
    /// Whether pictures come often enough for what moves to wait for them.
    bool picturesFlow(Duration now) const;

    std::vector<FrameTicker*> tickers_;
    std::vector<QPointer<QWidget>> dueForRepaint_;
    std::vector<QPointer<QWidget>> dueWithPicture_;
    std::optional<Duration> lastPictureAt_;
    Timer timer_;
    bool lastBeatSettled_ = false;
};

/// Calls back once a frame, with the time since its start, until it is stopped or destroyed.
class FrameTicker {
public:
    enum class Motion { Endless, Settling };
    /// Whether it is called back with every beat, or, for what moves over a video, with the beats that
    /// paint a new picture of it while pictures come (see `FrameClock::updateWithPicture`).
    enum class Cadence { EveryBeat, WithPictures };

    explicit FrameTicker(Motion motion = Motion::Endless, Cadence cadence = Cadence::EveryBeat)
        : motion_(motion), cadence_(cadence) {}
    ~FrameTicker() { stop(); }
    Q_DISABLE_COPY_MOVE(FrameTicker)

    void start(std::function<void(Duration elapsed)> frame);
    void stop();
    bool isRunning() const { return !clock_.isNull(); }

private:
    friend class FrameClock;

    Motion motion_;
    Cadence cadence_;
    QPointer<FrameClock> clock_;
    Duration startedAt_{};
    std::function<void(Duration)> frame_;
};

struct Animation {
    Duration duration = 250ms;
    QEasingCurve easing = QEasingCurve::OutCubic;
    /// Gets the eased progress, 0 at once and 1 at the end.
    std::function<void(double progress)> step;
    Action finished;
};

/// Overshoots and swings back; a smaller `damping` (0 to 1) swings more.
QEasingCurve springEasing(double damping = 0.6);

/// Runs one animation at a time; a new one replaces the running one without finishing it.
class Tween {
public:
    explicit Tween(FrameTicker::Cadence cadence = FrameTicker::Cadence::EveryBeat)
        : ticker_(FrameTicker::Motion::Settling, cadence) {}

    void start(Animation animation);
    void stop();
    /// Jumps to the end of the running animation, if there is one.
    void finish();
    bool isRunning() const { return end_.isActive(); }

private:
    Animation animation_;
    FrameTicker ticker_;
    Timer end_;
};

}  // namespace rovane
