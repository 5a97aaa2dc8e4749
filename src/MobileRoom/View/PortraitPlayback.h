#pragma once

#include "Player/Model/RVPlayLiveModel.h"
#include "Room/Model/AdStream.h"

#include <QObject>

namespace rovane {

class MPPlayer;

/// The playback of a portrait room: its stream on the player view, what the room's live status does to
/// it, and the automatic restarts of a live stream that fails or ends.
class PortraitPlayback : public QObject, public AdStream {
    Q_OBJECT

public:
    /// A room is restarted at most this often a visit, before the viewer is told the anchor is away, or,
    /// when the room's information would not come, that it could not be loaded.
    static constexpr int kAutoPlayTries = 5;

    /// `mayPlay` is asked before each start: the page's own reasons to hold the stream back.
    PortraitPlayback(MPPlayer& player, std::function<bool()> mayPlay);

    /// Null between rooms.
    const RVPlayLiveModel* liveModel() const override { return liveModel_ ? &*liveModel_ : nullptr; }
    int autoPlayTryCount() const { return autoPlayTryCount_; }

    /// A room made current, by entry or a swipe: its restarts count from nothing again.
    void resetTries() { autoPlayTryCount_ = 0; }
    /// A new play state for the room, played unless a stream that the room started already runs.
    void playRoom(const RVRoomInfo& info);
    /// The room's information failed: the player says so, and says so again once the restarts of the
    /// stream it started on are used up.
    void roomInfoFailed();
    /// The command's status; an old room's, arriving between rooms, is dropped.
    void liveStatusDidChanged(int status);
    /// Starts the stream, over the mobile network only once the viewer agreed to it, and not while
    /// `mayPlay` says no.
    void play() override;
    void stopForAd() override;
    bool hasStream() const override;
    void pausePlayer() override;
    void resumePlayer() override;
    /// Sound alone or the picture again. Turning the picture on over mobile data asks first: false then.
    bool switchAudioMode();
    /// The network turned to mobile data: the viewer is asked, whether or not a stream plays.
    void mobileNetworkCame();
    /// The room is going: the stream stops and the play state is dropped.
    void clear();
    /// Tells the chat server the line and quality that the stream comes on.
    void reportLine() const;

signals:
    /// The viewer would rather leave than use mobile data: the room closes, without the mini player.
    void leaveWanted();
    /// The anchor stepped away for a moment: the chat says so, the stream goes on.
    void anchorBrieflyAway();

private:
    void playerEvent(int event);
    /// On mobile data, with the reminder on and the viewer not yet agreed.
    bool mobileDataUnagreed() const;
    bool asksBeforeMobileData() const;
    void show4gAlert();
    /// In audio mode only the sound of the selected line comes.
    QString playUrl() const;
    /// A failed or ended live stream, tried again on the next line while tries are left.
    void retry();
    /// The last restart failed too.
    void triesUsedUp();

    MPPlayer& player_;
    std::function<bool()> mayPlay_;
    std::optional<RVPlayLiveModel> liveModel_;
    int autoPlayTryCount_ = 0;
    /// The room could not be reached, so a stream that keeps failing is no sign that the anchor left.
    bool roomInfoFailed_ = false;
    /// The viewer chose to go on over mobile data; not asked again while the room lives.
    bool hide4gTip_ = false;
};

}  // namespace rovane
