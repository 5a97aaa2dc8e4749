#include "Player/View/ControlBars.h"

#include "Activity/View/RVGuessView.h"
#include "App/State/RVSession.h"
#include "Chat/View/MPBarrageRender.h"
#include "Chat/View/VideoHotwrodView.h"
#include "Chat/View/VideoInputView.h"
#include "Common/Model/RVStatTool.h"
#include "Player/Model/VARizoRouteTool.h"
#include "Player/View/PlayerStyles.h"
#include "Ui/ImageView.h"
#include "Ui/Placement.h"
#include "Ui/TextField.h"

namespace rovane {
namespace {

namespace looks = PlayerStyles::ControlBars;

QString clockText(double seconds) {
    const int whole = std::max(0, static_cast<int>(seconds));
    return QString("%1:%2").arg(whole / 60, 2, 10, QChar('0')).arg(whole % 60, 2, 10, QChar('0'));
}

}  // namespace

ControlBars::ControlBars() {
    setTouchPolicy(TouchPolicy::Takes);
    onTap([this] { tapped(); });
    topBar_->setGradient(Colors::black(0.55), Qt::transparent);
    bottomBar_->setGradient(Qt::transparent, Colors::black(0.55));
    title_->setBold();
    back_->onClick([this] { emit backClicked(); });
    full_->onClick([this] {
        touched();
        emit fullClicked(!fullScreen_);
    });
    play_->onClick([this] {
        touched();
        emit playClicked(!playing_);
    });
    hiding_.startOnce(kShowing, [this] { hideControl(); });
}

void ControlBars::setFullScreen(bool fullScreen) {
    fullScreen_ = fullScreen;
    full_->setPicture(fullScreen ? "player_exit_full" : "player_full");
    full_->setAccessibleName(fullScreen ? "退出全屏" : "全屏");
    setNeedsLayout();
}

void ControlBars::showControls() {
    shown_ = true;
    for (View* bar : {topBar_, bottomBar_}) {
        bar->show();
        bar->fadeTo(1, 200ms);
    }
    touched();
    // What comes and goes with the bars, such as the lock, is settled in the layout.
    setNeedsLayout();
    controlsShownChanged();
}

void ControlBars::hideControl(bool animated) {
    shown_ = false;
    hiding_.stop();
    for (View* bar : {topBar_, bottomBar_})
        bar->fadeTo(0, animated ? 200ms : 0ms, [bar, this] { bar->setVisible(shown_); });
    controlsShownChanged();
}

void ControlBars::setPlaying(bool playing) {
    playing_ = playing;
    play_->setPicture(playing ? "player_pause" : "player_play");
    play_->setAccessibleName(playing ? "暂停" : "播放");
}

void ControlBars::tapped() {
    areControlsShown() ? hideControl() : showControls();
}

void ControlBars::touched() {
    hiding_.startOnce(kShowing, [this] { hideControl(); });
}

void ControlBars::layoutChildren() {
    const int top = fullScreen_ ? Metrics::statusBarHeight : 0;
    place(topBar_).fillWidth().top().height(Metrics::barHeight + top);
    place(back_).size(looks::buttonSide, looks::buttonSide).left(4).top(top + 2);
    place(title_).rightOf(back_, 2).right(titleEnd_).top(top).height(Metrics::barHeight);
    place(bottomBar_).fillWidth().bottom().height(Metrics::barHeight);
    place(play_).size(looks::buttonSide, looks::buttonSide).left(6).centerY();
    place(full_).size(looks::buttonSide, looks::buttonSide).right(6).centerY();
    layoutBottom(QRect(play_->frame().right() + 4, 0, full_->frame().left() - play_->frame().right() - 8,
                       Metrics::barHeight));
}

LiveControl::LiveControl() {
    refresh_->onClick([this] {
        touched();
        emit refreshClicked();
    });
    quality_->setPadding(8, 2);
    quality_->setBorder(Colors::white(0.7), 1);
    quality_->setCornerRadius(3);
    quality_->onClick([this] {
        touched();
        emit qualityClicked();
    });
    lock_->onClick([this] { setLocked(!locked_); });
    settings_->onClick([this] {
        hideControl();
        emit settingsClicked();
    });
    share_->onClick([this] {
        touched();
        emit shareClicked(isFullScreen());
    });
    cast_->onClick([this] {
        touched();
        emit castClicked();
    });
    gift_->onClick([this] {
        hideControl();
        emit giftClicked();
    });
    effect_->onClick([this] {
        touched();
        setEffectsShown(!effectsShown_);
        emit effectClicked(!effectsShown_);
    });
    recommend_->onClick([this] {
        hideControl();
        emit recommendClicked();
    });
    hotword_->onClick([this] { hotBtnClick(); });
    input_->setFill(Colors::white(0.15));
    input_->setCornerRadius(15);
    input_->onClick([this] { openInput(); });
    lock_->hide();
    quality_->hide();
}

MPBarrageRender* LiveControl::renderer() {
    if (!renderer_) {
        renderer_ = add<MPBarrageRender>();
        renderer_->hide();
        renderer_->setOpacity(barrageConfig_.alpha);
    }
    return renderer_;
}

void LiveControl::addBarrageRenderWithConfig(View* gestureView, const RVBarrageConfig& config) {
    // Kept in the controls, under their bars, at the place and size of the overlays' view.
    renderer()->lower();
    gestureView_ = gestureView;
    setConfig(config);
    setNeedsLayout();
}

void LiveControl::setConfig(const RVBarrageConfig& config) {
    barrageConfig_ = config;
    settingAlphaChanged(config.alpha);
}

void LiveControl::keepFlyingLinesClear() {
    if (!renderer_)
        return;
    if (!areControlsShown())
        return renderer_->keepClear(0, 0);
    const QRect lines = renderer_->geometry();
    renderer_->keepClear(topBar()->geometry().bottom() + 1 - lines.top(),
                         lines.bottom() - bottomBar()->geometry().top() + 1);
}

void LiveControl::settingAlphaChanged(double alpha) {
    barrageConfig_.alpha = alpha;
    if (renderer_)
        renderer_->setOpacity(alpha);
}

void LiveControl::statusBarWillChange(bool portrait) {
    if (renderer_ && !portrait && barrageConfig_.closed)
        renderer_->hide();
    if (portrait)
        closeLandscapeChat();
}

void LiveControl::closeLandscapeChat() {
    // Upright the room has a chat input of its own. What was typed stays in the field for the next turn.
    if (inputPopView_ && inputPopView_->isVisible()) {
        inputPopView_->textField()->endEditing();
        inputPopView_->hide();
    }
    if (hotwordView_ && hotwordView_->isShow())
        hotwordView_->hide();
}

VideoHotwrodView* LiveControl::hotwordView() {
    if (!hotwordView_) {
        hotwordView_ = add<VideoHotwrodView>();
        connect(hotwordView_, &VideoHotwrodView::hotwordClick, this, &LiveControl::hotwordClicked);
        setNeedsLayout();
    }
    return hotwordView_;
}

void LiveControl::hotBtnClick() {
    if (hotwordView()->isShow()) {
        hotwordView_->hide();
        showControls();
        return;
    }
    hideControl();
    lock_->hide();
    hotwordView_->raise();
    hotwordView_->show();
}

VideoInputView* LiveControl::inputPopView() {
    if (!inputPopView_) {
        inputPopView_ = add<VideoInputView>();
        inputPopView_->hide();
        connect(inputPopView_, &VideoInputView::videoInputClickSend, this, &LiveControl::inputSent);
        inputPopView_->setRules(chatRules_);
        setNeedsLayout();
    }
    return inputPopView_;
}

void LiveControl::setChatRules(const LandscapeChatRules* rules) {
    chatRules_ = rules;
    if (inputPopView_)
        inputPopView_->setRules(rules);
}

void LiveControl::openInput() {
    hideControl(false);
    if (hotwordView_ && hotwordView_->isShow())
        hotwordView_->hide();
    inputPopView()->setVisible(true);
    inputPopView_->raise();
    inputPopView_->textField()->beginEditing();
}

void LiveControl::destory() {
    if (guessView_)
        guessView_->destory();
    if (!renderer_)
        return;
    renderer_->stop();
    renderer_->dispose();
    renderer_ = nullptr;
}

RVGuessView* LiveControl::guessView() {
    if (!guessView_) {
        guessView_ = add<RVGuessView>();
        setNeedsLayout();
    }
    return guessView_;
}

void LiveControl::setShouldShowGuess(bool shown) {
    shouldShowGuess_ = shown;
    if (!guessBtn_) {
        guessBtn_ = add<Button>(Icon{"ic_jingcai", "竞猜"});
        guessBtn_->onClick([this] { startGuessBtnClick(); });
        if (VARizoRouteTool::markGuessTipShown()) {
            guessTip_ = add<View>();
            guessTip_->add<ImageView>("firstTipBackImage", ContentMode::Stretch);
            guessTip_->add<Label>("竞猜已开启点击参与竞猜", PlayerStyles::guessTip, Qt::AlignCenter);
            guessTip_->onTap([this] { startGuessBtnClick(); });
        }
    }
    setNeedsLayout();
}

void LiveControl::startGuessBtnClick() {
    RVStatTool::trackEvent("gamelive_guessclick");
    if (!RVSession::shared().isLogin())
        return emit liveStartGuessBtnDown();
    hideControl();
    guessView()->show(true, true);
    if (guessTip_)
        guessTip_->dispose();
}

bool LiveControl::isGuessShown() const {
    return guessView_ && guessView_->isShown();
}

void LiveControl::controlsShownChanged() {
    keepFlyingLinesClear();
    placeGuessButton();
}

void LiveControl::placeGuessButton() {
    if (!guessBtn_)
        return;
    const bool shown = isFullScreen() && shouldShowGuess_ && areControlsShown() && !isLocked();
    place(guessBtn_).size(looks::guessSide, looks::guessSide).right(20).centerY(-20);
    guessBtn_->setVisible(shown);
    guessBtn_->raise();
    if (!guessTip_)
        return;
    place(guessTip_)
        .size(looks::guessTipSize.width(), looks::guessTipSize.height())
        .leftOf(guessBtn_, 4)
        .centerYOn(guessBtn_);
    for (QWidget* part : guessTip_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        place(part).fill();
    guessTip_->setVisible(shown);
    guessTip_->raise();
}

void LiveControl::setEffectsShown(bool shown) {
    effectsShown_ = shown;
    effect_->setPicture(shown ? "player_effects_on" : "player_effects_off");
    effect_->setAccessibleName(shown ? "屏蔽特效" : "显示特效");
}

void LiveControl::setUsersNum(qint64 users) {
    users_->setText(users >= 10000 ? QString("%1万人在看").arg(users / 10000.0, 0, 'f', 1)
                                   : QString("%1人在看").arg(users));
    setNeedsLayout();
}

void LiveControl::setQualityName(const QString& name) {
    quality_->setTitle(name);
    // Until the room's lines are known there is nothing to pick, and an empty frame would show.
    quality_->setVisible(!name.isEmpty());
    // The bar's buttons are placed by the controls, not by the bar.
    setNeedsLayout();
}

void LiveControl::setLocked(bool locked) {
    locked_ = locked;
    lock_->setPicture(locked ? "player_lock" : "player_unlock");
    lock_->setAccessibleName(locked ? "解锁" : "锁定");
    // While locked, a tap only shows the lock itself.
    if (locked)
        hideControl();
    else
        showControls();
}

void LiveControl::tapped() {
    // While locked, a tap shows or hides the lock alone.
    if (locked_)
        lock_->setVisible(!lock_->isVisible());
    else
        ControlBars::tapped();
}

void LiveControl::setShouldCastTV(bool offered) {
    castOffered_ = offered;
    setNeedsLayout();
}

void LiveControl::layoutChildren() {
    const int topButtons = isFullScreen() && castOffered_ ? 3 : 2;
    setTitleEnd(4 + topButtons * looks::buttonSide + 4);
    ControlBars::layoutChildren();
    lock_->setVisible(isFullScreen() && (locked_ || areControlsShown() || lock_->isVisible()));
    place(lock_).size(looks::lockSide, looks::lockSide).left(16).centerY();
    lock_->raise();
    const int top = isFullScreen() ? Metrics::statusBarHeight : 0;
    place(settings_).size(looks::buttonSide, looks::buttonSide).right(4).top(top + 2);
    place(share_).size(looks::buttonSide, looks::buttonSide).leftOf(settings_).top(top + 2);
    place(cast_).size(looks::buttonSide, looks::buttonSide).leftOf(share_).top(top + 2);
    for (Button* button : landscapeButtons())
        button->setVisible(isFullScreen());
    cast_->setVisible(isFullScreen() && castOffered_);
    if (renderer_ && gestureView_)
        renderer_->setFrame(QRect(mapFromGlobal(gestureView_->mapToGlobal(QPoint())), gestureView_->size()));
    keepFlyingLinesClear();
    for (View* layer : std::initializer_list<View*>{hotwordView_, inputPopView_, guessView_}) {
        if (layer)
            place(layer).fill();
    }
    placeGuessButton();
    if (guessView_)
        guessView_->raise();
}

void LiveControl::layoutBottom(QRect between) {
    place(refresh_).size(looks::buttonSide, looks::buttonSide).left(between.left()).centerY();
    place(quality_).size(quality_->sizeHint().width(), 24).right(width() - between.right()).centerY();
    place(recommend_).size(looks::buttonSide, looks::buttonSide).leftOf(quality_, 8).centerY();
    place(effect_).size(looks::buttonSide, looks::buttonSide).leftOf(recommend_).centerY();
    place(gift_).size(looks::buttonSide, looks::buttonSide).leftOf(effect_).centerY();
    place(hotword_).size(looks::buttonSide, looks::buttonSide).rightOf(refresh_, 4).centerY();
    place(input_).size(looks::inputWidth, 30).rightOf(hotword_, 4).centerY();
    place(users_)
        .rightOf(isFullScreen() ? input_ : refresh_, isFullScreen() ? 12 : 4)
        .leftOf(isFullScreen() ? gift_ : quality_, 8)
        .fillHeight();
}

VideoControl::VideoControl() {
    setTitleEnd(looks::playsRight + looks::playsWidth + 8);
    seekBar_->setTrackColor(Colors::white(0.35));
    seekBar_->setThumbPicture("player_thumb");
    connect(seekBar_, &Slider::moved, this, [this](double value) {
        touched();
        position_->setText(clockText(value * duration_));
    });
    connect(seekBar_, &Slider::released, this,
            [this](double value, bool) { emit seekTo(value * duration_); });
}

void VideoControl::setTimes(double position, double duration) {
    duration_ = duration;
    length_->setText(clockText(duration));
    if (isSeeking())
        return;
    position_->setText(clockText(position));
    seekBar_->setValue(duration > 0 ? std::clamp(position / duration, 0.0, 1.0) : 0);
}

void VideoControl::layoutBottom(QRect between) {
    place(position_).left(between.left()).width(looks::timeWidth).fillHeight();
    place(length_).right(width() - between.right()).width(looks::timeWidth).fillHeight();
    place(seekBar_).rightOf(position_, 4).leftOf(length_, 4).height(30).centerY();
    place(plays_).right(looks::playsRight).width(looks::playsWidth).fillHeight();
}

}  // namespace rovane
