#pragma once

#include "Player/Model/RoomPlayer.h"
#include "Player/View/ChatOnlyBar.h"
#include "Player/View/ControlBars.h"
#include "Player/View/LinePicker.h"
#include "Player/View/PlayerSettingsPanel.h"
#include "Player/View/RVSuspendPlayer.h"
#include "Player/View/VideoLoadPanel.h"
#include "Ui/Spinner.h"

namespace rovane {

/// How a room's player is set up.
struct VideoPlayerConfig {
    RVBarrageConfig barrageConfig;
    bool hardDecode = false;
};

/// The player view of the game room: the stream, its controls in one of three styles, the loading
/// indicator and the load panels. What happens to the stream comes out as load types.
class VideoPlayer : public View, public RoomPlayer {
    Q_OBJECT

public:
    enum class Style { Live = 0, Video = 1, ChatOnly = 2 };
    enum LoadType {
        Prepared = 1,
        FirstFrame = 2,
        LoadingBegan = 3,
        LoadingEnded = 4,
        Finished = 5,
        Failed = 7
    };

    explicit VideoPlayer(const VideoPlayerConfig& config = {});
    /// Takes over a playing stream, which goes on.
    explicit VideoPlayer(std::unique_ptr<RVSuspendPlayer> carried, const VideoPlayerConfig& config = {});
    ~VideoPlayer() override;

    Style currentStyle() const { return style_; }
    void setCurrentStyle(Style style);
    LiveControl* liveControl() const { return liveControl_; }
    VideoControl* videoControl() const { return videoControl_; }
    LinePicker* lineView() const { return lineView_; }
    /// The view over the video that landscape overlays are laid in.
    View* gestureView() const { return playerView_->otherContainer(); }
    RVSuspendPlayer* playerView() const { return playerView_; }
    MediaPlayer* player() const { return playerView_->player(); }
    VideoLoadPanel* loadPanel() const { return loadPanel_; }

    bool isPlaying() const override { return player() && player()->isPlaying(); }
    bool isVideoLoaded() const { return videoLoaded_; }
    void setConfig(const VideoPlayerConfig& config);
    PlayerSettingsPanel* settingsView() const { return settings_; }
    void setCurrentUseSoftDecode(bool soft) { config_.hardDecode = !soft; }

    /// Starts loading an address; a server-given one that is not a network address is refused.
    void setContentString(const QString& address);
    void showLoadConfig(const VideoLoadConfig& config);
    double getCurrentPlaybackTime() const { return player() ? player()->currentPlaybackTime() : 0; }
    double getDuration() const { return player() ? player()->duration() : 0; }
    void seekToPos(double seconds);
    void play();
    void pause();
    void stop();
    /// Shows the controls again and passes the canned phrase on.
    void hotwordClick(const QString& phrase);
    /// Sends what the landscape input holds, when the room's rules say who is signed in.
    void videoInputClickSend();
    /// The room's rules for its landscape chat; without them nothing typed is sent. They outlive the player.
    void setChatRules(const LandscapeChatRules* rules);

    /// Stops, and ends the sleep timer too.
    void shutDown() override;
    /// Lets go of the stream's view without stopping it, for the mini player.
    std::unique_ptr<RVSuspendPlayer> handOverStream() override;
    QRect screenFrame() const override;

signals:
    void videoPlayerLoadType(int type);
    void videoPlayerPlayEvent(bool play);
    void videoPlayerBackClick();
    void videoPlayerFullClick(bool fullScreen);
    void videoPlayerRefreshClick();
    void videoPlayerChatBackLiveClick();
    void videoPlayerMobileContinueClick();
    void videoPlayerMobileIgnoreClick();
    void playerDidSelectedIndexPath(int route, int quality);
    void videoPlayerHardOpenClick(bool hardDecode);
    void videoPlayerSleepTimeOn();
    void videoPlayerShareClick();
    void videoPlayerFullShareClick();
    void videoPlayerAirplayClick();
    void videoPlayerGiftClick();
    /// The gift effects are to be hidden, or shown again.
    void videoPlayerEffectClick(bool hidden);
    void videoPlayerRecommendClick();
    /// The phone turns; the room lays the player out for it.
    void videoPlayerStatusBarWillChange(bool portrait);
    void videoPlayerHotText(const QString& phrase);
    void videoPlayerSendText(const QString& text, int colorIndex);
    void barrageConfigChanged(const rovane::RVBarrageConfig& config);

protected:
    void layoutChildren() override;

private:
    void setUp();
    void watch(MediaPlayer* player);
    void report(LoadType type);
    void setLoading(bool loading);
    void updateTimes();
    bool hasFinished() const;

    VideoPlayerConfig config_;
    Style style_ = Style::Live;
    bool videoLoaded_ = false;
    const LandscapeChatRules* chatRules_ = nullptr;
    Timer clock_;
    RVSuspendPlayer* playerView_;
    Spinner* spinner_ = add<Spinner>(Colors::surface);
    LiveControl* liveControl_ = add<LiveControl>();
    VideoControl* videoControl_ = add<VideoControl>();
    ChatOnlyBar* chatBar_ = add<ChatOnlyBar>();
    LinePicker* lineView_ = add<LinePicker>();
    PlayerSettingsPanel* settings_ = add<PlayerSettingsPanel>();
    VideoLoadPanel* loadPanel_ = add<VideoLoadPanel>();
};

}  // namespace rovane
