#pragma once

#include "Activity/Model/LotteryCountdown.h"
#include "Activity/Model/RVTaskDataTool.h"
#include "Chat/View/RVMoreView.h"

#include <QObject>

namespace rovane {

class RoomGifts;
class RoomSession;
class VideoPlayer;

/// The more panel of the game room's chat input: what this viewer may use in this room, and where each
/// entry leads.
class RoomMoreMenu : public QObject {
    Q_OBJECT

public:
    RoomMoreMenu(RVMoreView& panel, const VideoPlayer& player, RoomGifts& gifts, const RoomSession& session);

    /// The panel is opening: the slot machine's chances and the mute list.
    void refresh();
    /// The signed-in viewer's slot-machine chances in this room and the rewards that wait in the tasks.
    void loadRewards();
    /// The chances count down while the viewer watches signed in to the chat.
    void startCountdown();
    void stopCountdown() { lottery_.stop(); }
    void chosen(int item);
    /// A link of the emoticon keyboard.
    void emojiLinkChosen(int link);

signals:
    /// Only the chat, or the video again.
    void chatModeWanted();
    /// One of the partner game's two entries.
    void partnerEntryChosen(rovane::RVMoreView::Item entry);
    /// The more button's dot: a chance or a reward waits, or not, or the panel was opened.
    void rewardWaiting(bool waiting);

private:
    void showBlockUserList();
    void showLottery();
    void showTaskMarks(const RVTaskDataTool::Tasks& tasks);

    RVMoreView& panel_;
    const VideoPlayer& player_;
    RoomGifts& gifts_;
    const RoomSession& session_;
    LotteryCountdown lottery_{LotteryCountdown::Finished::AtZero};
};

}  // namespace rovane
