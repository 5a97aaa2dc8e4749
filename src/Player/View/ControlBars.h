#pragma once

#include "Platform/Clock.h"
#include "Player/Model/RVPlayerSettings.h"
#include "Player/View/PlayerStyles.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/Slider.h"

#include <QPointer>

namespace rovane {

/// What the live and the recorded-video controls share: a top bar with back and title, a bottom bar,
/// shown on a tap and hidden again after a while.
class LandscapeChatRules;
class MPBarrageRender;
class RVGuessView;
class VideoHotwrodView;
class VideoInputView;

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
    /// How far from the right the title ends, for the buttons beside it.
    void setTitleEnd(int fromRight) { titleEnd_ = fromRight; }
    /// Keeps the controls up a while longer, after a touch on them.
    void touched();
    /// A tap on the video: shows or hides the controls.
    virtual void tapped();
    /// The bars have begun to show, or to hide.
    virtual void controlsShownChanged() {}

private:
    bool shown_ = true;
    bool fullScreen_ = false;
    bool playing_ = false;
    int titleEnd_ = 12;
    Timer hiding_;
    View* topBar_ = add<View>();
    View* bottomBar_ = add<View>();
    Button* back_ = topBar_->add<Button>(Icon{"player_back", "返回"});
    Label* title_ = topBar_->add<Label>("", PlayerStyles::title);
    Button* play_ = bottomBar_->add<Button>(Icon{"player_play", "播放"});
    Button* full_ = bottomBar_->add<Button>(Icon{"player_full", "全屏"});
};

/// The live controls: refresh, the viewer count, the quality and the line picker, share; in full screen also
/// a lock, casting, gifts, the gift effects switch and the recommended rooms.
class LiveControl : public ControlBars {
    Q_OBJECT

public:
    LiveControl();

    void setUsersNum(qint64 users);
    QString usersText() const { return users_->text(); }
    void setQualityName(const QString& name);
    Button* qualityBtn() const { return quality_; }
    bool isLocked() const { return locked_; }
    bool areEffectsShown() const { return effectsShown_; }
    /// Whether full screen offers casting to a TV.
    void setShouldCastTV(bool offered);

    /// The flying barrage, made hidden on first use.
    MPBarrageRender* renderer();
    /// Lays the flying barrage over the view that the player's overlays go in, as large as it.
    void addBarrageRenderWithConfig(View* gestureView, const RVBarrageConfig& config);
    void setConfig(const RVBarrageConfig& config);
    void settingAlphaChanged(double alpha);
    /// The phone turns: in landscape the flying barrage stays hidden while it is switched off.
    void statusBarWillChange(bool portrait);
    /// The canned phrases, made on first use.
    VideoHotwrodView* hotwordView();
    /// Shows the canned phrases, or puts them away and the controls back.
    void hotBtnClick();
    /// The landscape chat input, made hidden on first use.
    VideoInputView* inputPopView();
    /// For the landscape chat input; without them every colour may be chosen. They outlive the bars.
    void setChatRules(const LandscapeChatRules* rules);
    /// The room's quiz drawer, made hidden on first use and laid over the whole player.
    RVGuessView* guessView();
    /// Whether the room has quizzes: in landscape the quiz button then shows, with a tip the first time.
    void setShouldShowGuess(bool shown);
    bool shouldShowGuess() const { return shouldShowGuess_; }
    /// The quiz button: a signed-in viewer gets the drawer, a guest is asked to sign in.
    void startGuessBtnClick();
    /// While the quiz drawer shows, the player keeps its orientation.
    bool isGuessShown() const;
    /// Stops the flying barrage and lets it go, and the quiz drawer's count-down.
    void destory();

signals:
    void refreshClicked();
    void qualityClicked();
    void settingsClicked();
    /// In full screen or not: the room shares with a sheet that fits the orientation.
    void shareClicked(bool fullScreen);
    void castClicked();
    void giftClicked();
    /// The gift effects are to be hidden, or shown again.
    void effectClicked(bool hidden);
    void recommendClicked();
    void hotwordClicked(const QString& phrase);
    void inputSent();
    /// A guest tapped the quiz button.
    void liveStartGuessBtnDown();

protected:
    void layoutChildren() override;
    void layoutBottom(QRect between) override;
    void tapped() override;
    void controlsShownChanged() override;

private:
    /// The quiz button and its first tip show in landscape while the room has quizzes and the bars show.
    void placeGuessButton();
    /// Flying lines stay out of the bars while the bars show, and use every row when they do not.
    void keepFlyingLinesClear();
    void setLocked(bool locked);
    void setEffectsShown(bool shown);
    /// What only full screen has room for.
    void openInput();
    /// The landscape chat input and the canned phrases go when the phone turns upright.
    void closeLandscapeChat();
    std::array<Button*, 6> landscapeButtons() const {
        return {cast_, gift_, effect_, recommend_, hotword_, input_};
    }

    const LandscapeChatRules* chatRules_ = nullptr;
    bool locked_ = false;
    bool effectsShown_ = true;
    bool castOffered_ = true;
    RVBarrageConfig barrageConfig_;
    MPBarrageRender* renderer_ = nullptr;
    QPointer<View> gestureView_;
    VideoHotwrodView* hotwordView_ = nullptr;
    VideoInputView* inputPopView_ = nullptr;
    RVGuessView* guessView_ = nullptr;
    Button* guessBtn_ = nullptr;
    QPointer<View> guessTip_;
    bool shouldShowGuess_ = false;
    Button* refresh_ = bottomBar()->add<Button>(Icon{"player_refresh", "刷新"});
    Label* users_ = bottomBar()->add<Label>("", PlayerStyles::audience);
    Button* quality_ = bottomBar()->add<Button>("", PlayerStyles::barButton);
    Button* lock_ = add<Button>(Icon{"player_unlock", "锁定"});
    Button* settings_ = topBar()->add<Button>(Icon{"player_settings", "设置"});
    Button* share_ = topBar()->add<Button>(Icon{"player_share", "分享"});
    Button* cast_ = topBar()->add<Button>(Icon{"player_cast", "投屏"});
    Button* gift_ = bottomBar()->add<Button>(Icon{"player_gift", "礼物"});
    Button* effect_ = bottomBar()->add<Button>(Icon{"player_effects_on", "屏蔽特效"});
    Button* recommend_ = bottomBar()->add<Button>(Icon{"player_recommend", "推荐"});
    Button* hotword_ = bottomBar()->add<Button>(Icon{"player_hotword", "常用语"});
    Button* input_ = bottomBar()->add<Button>("发个弹幕吧", PlayerStyles::chatPrompt);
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
    Label* position_ = bottomBar()->add<Label>("00:00", PlayerStyles::time);
    Slider* seekBar_ = bottomBar()->add<Slider>("进度");
    Label* length_ = bottomBar()->add<Label>("00:00", PlayerStyles::time);
    Label* plays_ = topBar()->add<Label>("", PlayerStyles::plays, Qt::AlignRight);
};

}  // namespace rovane
