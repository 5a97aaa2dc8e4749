#pragma once

#include "Activity/Model/LotteryCountdown.h"

#include <QObject>

namespace rovane {

class MPMoreView;
class PortraitLayout;
class PortraitPlayback;
class RoomSession;

/// The portrait room's more menu, which slides up: the slot machine and the countdown to its next free
/// chance, the task centre, sound alone or the picture again, and the mute list for managers.
class PortraitMoreMenu : public QObject {
    Q_OBJECT

public:
    PortraitMoreMenu(PortraitLayout& layout, PortraitPlayback& playback, const RoomSession& session);

    void open();
    /// The viewer's chances in this room, for a signed-in viewer.
    void loadLottery();
    /// The countdown runs while the viewer watches signed in to the chat.
    void startCountdown();
    void stopCountdown() { lottery_.stop(); }

private:
    MPMoreView* menu() const;
    void showLottery();
    void chosen(int entry);

    PortraitLayout& layout_;
    PortraitPlayback& playback_;
    const RoomSession& session_;
    LotteryCountdown lottery_{LotteryCountdown::Finished::Exhausted};
};

}  // namespace rovane
