#pragma once

#include "Platform/Clock.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/Slider.h"

namespace rovane {

/// What the live and the recorded-video controls share: a top bar with back and title, a bottom bar,
/// shown on a tap and hidden again after a while.
class ControlBars : public View {
    Q_OBJECT

public:
    static constexpr Duration kShowing = 5s;

    ControlBars();

    void setTitleString(const QString& title) { title_->setText(title); }
    QString titleString() const { return title_->text(); }
    void setFullScreen(bool fullScreen);
    bool isFullScreen() const { return fullScreen_; }
    bool areControlsShown() const { return shown_; }
    void showControls();
    void hideControl(bool animated = true);
    /// Shows the play button as playing or not.
    void setPlaying(bool playing);

signals:
    void backClicked();
    void fullClicked(bool fullScreen);
    void playClicked(bool play);

protected:
    void layoutChildren() override;
    /// Lays out what a subclass adds to the bottom bar, right of the play button and left of full screen.
    virtual void layoutBottom(QRect between) = 0;
    View* topBar() const { return topBar_; }
    View* bottomBar() const { return bottomBar_; }
    /// Keeps the controls up a while longer, after a touch on them.
    void touched();
    /// A tap on the video: shows or hides the controls.
    virtual void tapped();

private:
    bool shown_ = true;
    bool fullScreen_ = false;
    bool playing_ = false;
    Timer hiding_;
    View* topBar_ = add<View>();
    View* bottomBar_ = add<View>();
    Button* back_ = topBar_->add<Button>(Icon{"player_back", "返回"});
    Label* title_ = topBar_->add<Label>("", 15, Qt::white);
    Button* play_ = bottomBar_->add<Button>(Icon{"player_play", "播放"});
    Button* full_ = bottomBar_->add<Button>(Icon{"player_full", "全屏"});
};

/// The live controls: refresh, the viewer count, the quality and the line picker, and in full screen a lock.
class LiveControl : public ControlBars {
    Q_OBJECT

public:
    LiveControl();

    void setUsersNum(qint64 users);
    QString usersText() const { return users_->text(); }
    void setQualityName(const QString& name);
    Button* qualityBtn() const { return quality_; }
    bool isLocked() const { return locked_; }

signals:
    void refreshClicked();
    void qualityClicked();
    void settingsClicked();
    /// In full screen: the viewer wants another room.
    void recommendClicked();

protected:
    void layoutChildren() override;
    void layoutBottom(QRect between) override;
    void tapped() override;

private:
    void setLocked(bool locked);

    bool locked_ = false;
    Button* refresh_ = bottomBar()->add<Button>(Icon{"player_refresh", "刷新"});
    Label* users_ = bottomBar()->add<Label>("", 12, Colors::white(0.85));
    Button* quality_ = bottomBar()->add<Button>("", 13, Qt::white);
    Button* lock_ = add<Button>(Icon{"player_unlock", "锁定"});
    Button* settings_ = topBar()->add<Button>(Icon{"player_settings", "设置"});
    Button* recommend_ = topBar()->add<Button>("换房", 13, Qt::white);
};

/// The recorded-video controls: the position, a slider to seek with, and the length.
class VideoControl : public ControlBars {
    Q_OBJECT

public:
    VideoControl();

    void setUsersNum(qint64 plays) { plays_->setText(QString("%1次播放").arg(plays)); }
    void setTimes(double position, double duration);
    bool isSeeking() const { return seekBar_->isTracking(); }

signals:
    void seekTo(double seconds);

protected:
    void layoutBottom(QRect between) override;

private:
    double duration_ = 0;
    Label* position_ = bottomBar()->add<Label>("00:00", 12, Qt::white);
    Slider* seekBar_ = bottomBar()->add<Slider>("进度");
    Label* length_ = bottomBar()->add<Label>("00:00", 12, Qt::white);
    Label* plays_ = topBar()->add<Label>("", 12, Colors::white(0.8), Qt::AlignRight);
};

}  // namespace rovane
