#include "Player/View/FirstPictureHold.h"

#include "Player/View/RVSuspendPlayer.h"
#include "Player/View/VideoPlayer.h"
#include "Ui/PaintWatch.h"

#include <QPointer>

namespace rovane {

FirstPictureHold::FirstPictureHold(VideoPlayer& player) : holding_(!player.isVideoLoaded()) {
    if (!holding_)
        return;
    watching_ = connect(&player, &VideoPlayer::videoPlayerLoadType, this, [this, &player](int type) {
        if (type == VideoPlayer::FirstFrame)
            afterNextPaint(player.playerView(), [hold = QPointer(this)] {
                if (hold)
                    hold->end();
            });
        else if (type == VideoPlayer::Failed)
            end();
    });
    longest_.startOnce(kLongestHold, [this] { end(); });
}

void FirstPictureHold::run(Action work) {
    if (holding_)
        waiting_.push_back(std::move(work));
    else
        work();
}

void FirstPictureHold::end() {
    if (!std::exchange(holding_, false))
        return;
    disconnect(watching_);
    longest_.stop();
    for (const Action& work : std::exchange(waiting_, {}))
        work();
}

}  // namespace rovane
