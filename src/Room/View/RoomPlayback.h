#pragma once

#include "Platform/Clock.h"
#include "Player/Model/RVPlayLiveModel.h"
#include "Room/Model/AdStream.h"
#include "Room/Model/MiniPlayer.h"
#include "Room/Model/RoomLagReports.h"

#include <QObject>

namespace rovane {

class VideoPlayer;
struct VideoPlayerConfig;

/// The playback of a game room: which stream its player shows, live or recorded, on which line and in
/// which quality, and what a failing or finished stream leads to. The portrait room plays by other rules.
class RoomPlayback : public QObject, public AdStream {
    Q_OBJECT

public:
    /// A failing live stream is tried again this many times before the error panel shows.
    static constexpr int kRetries = 3;
    /// The quality that a guest is switched to, and that "标清" names.
    static constexpr int kNormalQuality = 3;
    /// Recorded positions this close to either end are not remembered.
    static constexpr double kUnrememberedEnds = 5;

    /// How long a guest watches before being offered better pictures for signing in.
    static constexpr Duration kGuestReminder = 300s;

    explicit RoomPlayback(VideoPlayer& player);

    /// What a new room's player starts with: the player's settings, with the flying lines on, which the
    /// settings then follow.
    static VideoPlayerConfig openingPlayerConfig();

    /// Null until the room's first line is known.
    const RVPlayLiveModel* liveModel() const override { return liveModel_ ? &*liveModel_ : nullptr; }
    /// The lag reports of the chat's sign-in and of a line that the viewer sent.
    void reportOpenRoom();
    void reportSilenceBroken();
    /// Tells the chat server the line and quality that play.
    void reportLine() const;
    /// The viewer's permission in the room's chat, as it signed in.
    void setPermission(qint64 permission);
    bool isLive() const { return liveModel_ && liveModel_->liveOrVideo && !liveModel_->chatMode; }

    /// A new play state for the room, which keeps chat-only mode, and plays it as its status allows.
    void playRoom(const RVRoomInfo& info);
    /// The line and quality that the mini player was playing, applied to the next play state only.
    /// The player took over the mini player's stream: live plays go on with it
    /// while it plays, until the room stops it or changes the line.
    void carryOver(int route, int quality);
    void play() override;
    void stop();
    void stopForAd() override { stop(); }
    bool hasStream() const override;
    void pausePlayer() override;
    void resumePlayer() override;

    /// A recording of the room's anchor, in place of the live stream.
    void playRecording(const RVVideoInfo& video);
    void backToLive();
    /// A recording chosen on the anchor's page. Chat-only mode has none; over the live stream the viewer
    /// is asked first, since the live stream ends.
    void recordingChosen(const RVVideoInfo& video);
    /// The chat page goes with the live stream: while a recording that the viewer left the live stream
    /// for plays, the viewer is asked to go back (`backToLiveAsked`, then `backToLiveTaken`), and false
    /// comes back.
    bool chatPageMayShow();
    /// The full-screen button: the player turns once the room's first line is known.
    void fullScreenWanted(bool fullScreen);
    /// What the mini player takes to go on with the stream: a live stream in the live player only.
    std::optional<RoomHandOver> handOver() const;
    /// "标清" on the same line, for a guest or a viewer who does not want to be warned of mobile data.
    void selectNormalQuality();
    /// The network turned to mobile data: unless the viewer accepted it, the play stops and asks.
    void mobileNetworkCame();
    bool playsRecording() const { return liveModel_ && !liveModel_->liveOrVideo; }
    /// Only the chat, under a slim bar: nothing plays until the viewer asks for the video again.
    void setChatMode(bool chatMode);
    bool isChatMode() const { return liveModel_ && liveModel_->chatMode; }

    /// Whether the play goes on as it is while the app is in the background: the chat alone, or the
    /// stream under an ad on screen (`adShows`); a recording pauses, and stays. A live stream does not.
    bool staysInBackground(bool adShows);

    /// Plays on air; shows why not otherwise.
    void liveStatusDidChanged(LiveStatus status);
    /// What the chat says of the anchor; statuses it does not know change nothing.
    void anchorStatusToldByChat(int status);
    /// The platform holds the room back while its anchor mends what was against its rules.
    void roomWarned(bool warned);

    /// A guest who has watched a while is switched to "标清" and offered better pictures for signing in,
    /// once a day.
    void remindGuest();
    /// `remindGuest` once the guest has watched `kGuestReminder`; a sign-in or the room's end calls it off.
    void remindGuestLater();
    void forgetGuestReminder() { guestReminder_.stop(); }
    /// The viewer changed the player's settings: a change of decoding restarts the live stream.
    void settingsChanged();
    /// The diagnostics of the play, for the room `info`.
    void showLiveInfo(const RVRoomInfo& info) const;

signals:
    /// The viewer asked for something that a guest may not have; the text says why.
    void signInWanted(const QString& reason);
    /// The viewer is asked, over the anchor's page, whether to go back from a recording to live; and said
    /// yes.
    void backToLiveAsked();
    void backToLiveTaken();

private:
    void setPlayerContentString(const QString& address);
    /// The player is opening or playing this stream, whatever its signature, and has not failed.
    bool isOnStream(const QString& address) const;
    void showSelection();
    void onLoadType(int type);
    void onLiveFailed();
    void onLineChosen(int route, int quality);
    /// Live in that quality on the selected line, told to the chat server; the caller then plays.
    void switchTo(int quality);

    VideoPlayer& player_;
    std::optional<RVPlayLiveModel> liveModel_;
    int carriedRoute_ = -1;
    int carriedQuality_ = -1;
    bool keepsCarriedStream_ = false;
    /// While the room's information comes: the stream that the list's line opened may be the room's own.
    bool keepsSameStream_ = false;
    /// The viewer said yes to mobile data for this room.
    bool acceptsMobileData_ = false;
    /// The viewer left the live stream for a recording, and the chat page waits for the return.
    bool leftLiveForRecording_ = false;
    Timer guestReminder_;
};

}  // namespace rovane
