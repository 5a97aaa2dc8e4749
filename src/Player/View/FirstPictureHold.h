#pragma once

#include "Platform/Basics.h"
#include "Platform/Clock.h"

#include <QObject>

#include <vector>

namespace rovane {

class VideoPlayer;

/// Work that keeps the main thread for long, as starting a web page does, waits while a room's first
/// picture comes: that picture is painted on the main thread, and would wait for the work. The hold ends
/// once the picture is on the screen, the stream has failed, or `kLongestHold` has passed; a player that
/// plays already holds nothing back.
class FirstPictureHold : public QObject {
public:
    static constexpr Duration kLongestHold = 1s;

    explicit FirstPictureHold(VideoPlayer& player);

    /// Runs `work` now, or once the hold ends.
    void run(Action work);

private:
    void end();

    bool holding_;
    QMetaObject::Connection watching_;
    std::vector<Action> waiting_;
    Timer longest_;
};

}  // namespace rovane
