#pragma once

#include "Platform/Clock.h"
#include "Platform/Owner.h"

#include <QObject>

namespace rovane {

/// The signed-in viewer's free slot-machine chances in a room: the server says how many there are and how
/// long until the next, and watching counts that time down while the room's chat is signed in. At the end
/// of a wait a chance is granted and the next, longer wait begins, until the series has been earned.
class LotteryCountdown : public QObject {
    Q_OBJECT

public:
    /// What the wait reads once the series has been earned: the game room shows 0, the portrait room
    /// keeps the record's -1.
    enum class Finished { AtZero, Exhausted };

    explicit LotteryCountdown(Finished finished) : finished_(finished) {}

    /// The chances in that room, for a signed-in viewer; `loaded` says when they have come.
    void load(const QString& roomId, Owner owner);
    /// Counts down when the viewer is signed in to the chat and a wait runs.
    void start();
    void stop() { timer_.stop(); }
    bool isCounting() const { return timer_.isActive(); }

signals:
    void loaded();
    /// A second less to wait, or a chance more.
    void changed();
    void chanceGranted();

private:
    void tick();

    Finished finished_;
    Timer timer_;
};

}  // namespace rovane
