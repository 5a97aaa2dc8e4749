#pragma once

#include <QObject>

namespace rovane {

class RVMoreView;
class RoomGifts;
class RoomPlayback;
class RoomSession;
class VideoPlayer;

/// The more panel of the game room's chat input: what this viewer may use in this room, and where each
/// entry leads.
class RoomMoreMenu : public QObject {
    Q_OBJECT

public:
    RoomMoreMenu(RVMoreView& panel, const VideoPlayer& player, const RoomPlayback& playback, RoomGifts& gifts,
                 const RoomSession& session);

    /// The panel is opening: the slot machine's chances, the partner game's entry and the mute list.
    void refresh();
    void chosen(int item);
    /// A link of the emoticon keyboard.
    void emojiLinkChosen(int link);

signals:
    /// Only the chat, or the video again.
    void chatModeWanted();

private:
    void showBlockUserList();
    void openPartnerGame();

    RVMoreView& panel_;
    const VideoPlayer& player_;
    const RoomPlayback& playback_;
    RoomGifts& gifts_;
    const RoomSession& session_;
};

}  // namespace rovane
