#pragma once

#include "Media/MediaPlayer.h"
#include "Ui/Animation.h"
#include "Ui/Page.h"

namespace rovane {

class Button;
class Label;
class RVSuspendPlayer;
class Slider;
class Spinner;

/// Plays one recorded video with its own controls: play and pause, the position, full screen and back.
class SearchPopPlayer : public View {
    Q_OBJECT

public:
    /// How often the position is shown anew while the video plays.
    static constexpr Duration kProgressInterval = 400ms;

    SearchPopPlayer();
    ~SearchPopPlayer() override;

    /// Replaces the video that plays.
    void setPlayerContentString(const QString& address);
    void setTitle(const QString& title);
    void play();
    void pause();
    void destory();

    MediaPlayer* player() const;
    bool isFullscreen() const { return fullscreen_; }
    bool controlsShown() const { return show_; }
    Label* errorLabel() const { return errorLabel_; }
    Slider* slider() const { return slider_; }
    QString elapsedText() const;

    /// "01:02:05" for 3725.4 seconds.
    static QString timeText(double seconds);

signals:
    void popPlayerFullClick();
    void popPlayerBackClick();

protected:
    void layoutChildren() override;

private:
    void watch(MediaPlayer* player);
    void playbackStateChanged(MediaPlayer::PlaybackState state);
    void startTimer();
    void updateTime();
    void setTimes(double current, double total);
    void playBtnClick();
    void refreshPlayButton();
    void updateControlShow();
    void fullBtnClick();
    void sliderMoved(double fraction);
    void sliderReleased(double fraction);

    RVSuspendPlayer* playerView_;
    View* gestureView_;
    Label* errorLabel_;
    Spinner* indicatorView_;
    Button* playBtn_;
    Button* backBtn_;
    View* topBar_;
    Button* topBackBtn_;
    Label* titleLabel_;
    View* bottomBar_;
    Label* currentLabel_;
    Slider* slider_;
    Label* totalLabel_;
    Button* fullBtn_;
    Timer timer_;
    bool playing_ = false;
    bool show_ = false;
    bool fullscreen_ = false;
};

/// The dark layer over the search page that a found video plays in, across the middle of the screen.
/// Full screen turns the player a quarter turn inside the upright page.
class SearchVideoContent : public View {
    Q_OBJECT

public:
    static constexpr Duration kTurn = 300ms;

    SearchVideoContent();

    void play(const QString& address, const QString& title);
    SearchPopPlayer* player() const { return player_; }
    bool isFullScreen() const { return fullScreen_; }
    StatusBarStyle statusBarStyle() const {
        return fullScreen_ ? StatusBarStyle::Hidden : StatusBarStyle::Light;
    }
    /// Closes the video, as a tap on the backdrop does.
    void bgTap();

signals:
    void videoContentHideFinished();
    void statusBarChanged();

protected:
    void layoutChildren() override;

private:
    void popPlayerFullClick();

    View* bgContainer_;
    SearchPopPlayer* player_;
    bool fullScreen_ = false;
    double turned_ = 0;
    Tween turn_;
};

}  // namespace rovane
