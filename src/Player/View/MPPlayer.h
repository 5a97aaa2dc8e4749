#pragma once

#include "Common/View/BlurredCoverView.h"
#include "Player/Model/RoomPlayer.h"
#include "Player/View/PlayerNotice.h"
#include "Player/View/PlayerStyles.h"
#include "Player/View/RVSuspendPlayer.h"
#include "Ui/Spinner.h"

namespace rovane {

/// The portrait room's player: the stream under its cover picture until the first frame, the end view with a
/// message, and the player's events.
class MPPlayer : public View, public RoomPlayer {
    Q_OBJECT

public:
    enum Event {
        Prepared = 0,
        FirstFrame = 1,
        Paused = 2,
        Playing = 3,
        Stopped = 4,
        Interrupted = 5,
        BufferingBegan = 6,
        BufferingEnded = 7,
        PlaybackError = 8,
        PlaybackEnded = 9,
    };
    enum class LiveState { Playing = 0, Away = 2, UnderReview = 3 };
    static constexpr Duration kLoadingDelay = 800ms;

    /// With a carried stream from the mini player, which goes on playing.
    explicit MPPlayer(std::unique_ptr<RVSuspendPlayer> carried = nullptr);

    bool isPlaying() const override { return player() && player()->isPlaying(); }
    bool isVideoLoaded() const { return videoLoaded_; }
    bool isLandscapeVideo() const { return landscape_; }
    MediaPlayer* player() const { return playerView_->player(); }
    RVSuspendPlayer* playerView() const { return playerView_; }

    void setImageUrl(const QString& address) { cover_->downloadImage(address, "default_room"); }
    /// Shuts the current stream down and opens this one, dropping late pictures.
    void setPlayerContentString(const QString& address);
    void play();
    void pause();
    void stop();
    /// The end view with a failure's words, under the picture of a stream that would not load.
    void showMessage(const QString& text);
    void hideMessage();
    /// Playing brings the loading indicator after a short delay; the other states show the end view with
    /// the message last shown, under the state's own picture.
    void setLiveState(LiveState state);
    const PlayerNotice* endNotice() const { return message_; }
    /// Like `stop`, but tells nobody: the room is going away.
    void shutDown() override;
    /// The view leaves with its whole picture: the audio mode's area belongs to this room.
    std::unique_ptr<RVSuspendPlayer> handOverStream() override;
    QRect screenFrame() const override;

signals:
    void playerEvent(int event);
    void videoSizeDidRecieved(bool landscape);
    /// The phone turns: the room lays its audio view out again.
    void playerOrientationWillChange(bool portrait);

protected:
    void layoutChildren() override;

private:
    void watch(MediaPlayer* player);
    void ended(Event event);
    void noteSize(QSize size);

    bool videoLoaded_ = false;
    bool landscape_ = false;
    Timer loadingDelay_;
    BlurredCoverView* cover_ = add<BlurredCoverView>();
    RVSuspendPlayer* playerView_;
    Spinner* spinner_ = add<Spinner>(Colors::surface);
    View* endView_ = add<View>(Colors::black(0.6));
    PlayerNotice* message_ = endView_->add<PlayerNotice>(PlayerStyles::endNotice);
};

}  // namespace rovane
