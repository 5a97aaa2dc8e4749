#include "Search/View/SearchVideoContent.h"

#include "Player/View/RVSuspendPlayer.h"
#include "Search/View/SearchLook.h"
#include "Search/View/SearchStyles.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/Slider.h"
#include "Ui/Spinner.h"

#include <cmath>

namespace rovane {
namespace {

namespace looks = SearchStyles::VideoContent;

constexpr double kQuarterTurn = 90;

}  // namespace

SearchPopPlayer::SearchPopPlayer() : View(Colors::black(0.7)) {
    playerView_ = add<RVSuspendPlayer>();
    playerView_->setScalingMode(ScalingMode::AspectFit);
    gestureView_ = add<View>();
    gestureView_->onTap([this] {
        show_ = !show_;
        updateControlShow();
    });
    errorLabel_ = add<Label>("视频加载失败", SearchStyles::videoError, Qt::AlignCenter);
    errorLabel_->hide();
    indicatorView_ = add<Spinner>(Colors::surface);
    indicatorView_->hide();
    playBtn_ = add<Button>();
    playBtn_->setAccessibleName("播放");
    playBtn_->onClick([this] { playBtnClick(); });
    backBtn_ = add<Button>(Icon{"search_video_back_btn", "返回"});
    backBtn_->onClick([this] { emit popPlayerBackClick(); });
    topBar_ = add<View>(Colors::black(0.6));
    topBackBtn_ = topBar_->add<Button>(Icon{"search_video_back_btn", "退出全屏"});
    topBackBtn_->onClick([this] { fullBtnClick(); });
    titleLabel_ = topBar_->add<Label>("", SearchStyles::videoTitle);
    bottomBar_ = add<View>(Colors::black(0.6));
    currentLabel_ = bottomBar_->add<Label>("00:00:00", SearchStyles::onDark, Qt::AlignCenter);
    slider_ = bottomBar_->add<Slider>("进度");
    slider_->setThumbPicture("search_video_dot");
    slider_->setTrackColor(SearchStyles::videoTrack);
    totalLabel_ = bottomBar_->add<Label>("00:00:00", SearchStyles::onDark, Qt::AlignCenter);
    fullBtn_ = bottomBar_->add<Button>(Icon{"search_video_full_btn", "全屏"});
    fullBtn_->onClick([this] { fullBtnClick(); });
    connect(slider_, &Slider::moved, this, &SearchPopPlayer::sliderMoved);
    connect(slider_, &Slider::released, this, [this](double value, bool) { sliderReleased(value); });
    refreshPlayButton();
    updateControlShow();
}

SearchPopPlayer::~SearchPopPlayer() = default;

MediaPlayer* SearchPopPlayer::player() const {
    return playerView_->player();
}

void SearchPopPlayer::setPlayerContentString(const QString& address) {
    timer_.stop();
    playerView_->shutdownPlayer();
    show_ = false;
    updateControlShow();
    errorLabel_->hide();
    indicatorView_->show();
    setTimes(0, 0);
    slider_->setValue(0);
    auto player = std::make_unique<MediaPlayer>(address);
    watch(player.get());
    player->setScalingMode(ScalingMode::AspectFit);
    playerView_->setPlayer(std::move(player));
    playerView_->player()->prepareToPlay();
}

void SearchPopPlayer::setTitle(const QString& title) {
    titleLabel_->setText(title);
}

void SearchPopPlayer::watch(MediaPlayer* player) {
    connect(player, &MediaPlayer::loadStateChanged, this, [this, player](MediaPlayer::LoadState state) {
        const bool seeking = player->playbackState() == MediaPlayer::PlaybackState::SeekingForward ||
                             player->playbackState() == MediaPlayer::PlaybackState::SeekingBackward;
        if (state.testFlag(MediaPlayer::PlaythroughOK)) {
            if (!seeking)
                indicatorView_->hide();
        } else if (state.testFlag(MediaPlayer::Stalled)) {
            indicatorView_->show();
        }
    });
    connect(player, &MediaPlayer::failed, this, [this] {
        indicatorView_->hide();
        errorLabel_->show();
    });
    connect(player, &MediaPlayer::firstFrameShown, this, [this] {
        indicatorView_->hide();
        startTimer();
    });
    connect(player, &MediaPlayer::playbackStateChanged, this, &SearchPopPlayer::playbackStateChanged);
}

void SearchPopPlayer::playbackStateChanged(MediaPlayer::PlaybackState state) {
    if (state == MediaPlayer::PlaybackState::Playing) {
        playing_ = true;
        startTimer();
    } else if (state != MediaPlayer::PlaybackState::SeekingForward &&
               state != MediaPlayer::PlaybackState::SeekingBackward) {
        playing_ = false;
        timer_.stop();
    }
    refreshPlayButton();
}

void SearchPopPlayer::play() {
    if (player())
        player()->play();
}

void SearchPopPlayer::pause() {
    if (player())
        player()->pause();
}

void SearchPopPlayer::destory() {
    timer_.stop();
    playerView_->shutdownPlayer();
    errorLabel_->hide();
    indicatorView_->hide();
}

void SearchPopPlayer::startTimer() {
    if (!timer_.isActive())
        timer_.startRepeating(kProgressInterval, [this] { updateTime(); });
    updateTime();
}

void SearchPopPlayer::updateTime() {
    if (!player())
        return;
    const double duration = player()->duration();
    double position = player()->currentPlaybackTime();
    if (!std::isfinite(position))
        position = 0;
    position = std::min(position, duration);
    setTimes(position, duration);
    slider_->setValue(duration > 0 ? std::ceil(position) / duration : 0);
}

QString SearchPopPlayer::timeText(double seconds) {
    const double hours = std::floor(seconds / 3600);
    const double minutes = std::floor(seconds / 60) - hours * 60;
    const double rest = std::floor(std::fmod(seconds, 60));
    return QString::asprintf("%02.0f:%02.0f:%02.0f", hours, minutes, rest);
}

QString SearchPopPlayer::elapsedText() const {
    return currentLabel_->text();
}

void SearchPopPlayer::setTimes(double current, double total) {
    currentLabel_->setText(timeText(current));
    totalLabel_->setText(timeText(total));
}

void SearchPopPlayer::playBtnClick() {
    playing_ = !playing_;
    refreshPlayButton();
    if (playing_)
        play();
    else
        pause();
}

void SearchPopPlayer::refreshPlayButton() {
    playBtn_->setPicture(playing_ ? "pauseicon_video_60x60_" : "playicon_video_60x60_");
    playBtn_->setPicture(playing_ ? "pauseicon_video_press_60x60_" : "playicon_video_press_60x60_",
                         Button::Pressed);
    playBtn_->setAccessibleName(playing_ ? "暂停" : "播放");
}

void SearchPopPlayer::updateControlShow() {
    backBtn_->setVisible(show_ && !fullscreen_);
    topBar_->setVisible(show_ && fullscreen_);
    playBtn_->setVisible(show_);
    bottomBar_->setVisible(show_);
}

void SearchPopPlayer::fullBtnClick() {
    fullscreen_ = !fullscreen_;
    fullBtn_->setPicture(fullscreen_ ? "player_land_por_normal" : "search_video_full_btn");
    emit popPlayerFullClick();
    updateControlShow();
}

void SearchPopPlayer::sliderMoved(double fraction) {
    if (!player())
        return;
    if (timer_.isActive()) {
        pause();
        timer_.stop();
    }
    const double duration = std::floor(player()->duration());
    setTimes(std::min(std::floor(fraction * player()->duration()), duration), duration);
}

void SearchPopPlayer::sliderReleased(double fraction) {
    if (!player())
        return;
    const double duration = player()->duration();
    player()->seek(std::clamp(std::floor(fraction * duration), 0.0, duration));
    playing_ = false;
    playBtnClick();
}

void SearchPopPlayer::layoutChildren() {
    place(playerView_).fill();
    place(gestureView_).fill();
    place(errorLabel_).fillWidth().height(20).centerY();
    place(indicatorView_).size(50, 50).center();
    place(playBtn_).size(60, 60).center();
    place(backBtn_).size(28, 28).left(10).top(10);
    place(topBar_).fillWidth().top().height(Metrics::barHeight);
    place(topBackBtn_).size(Metrics::barHeight, Metrics::barHeight).left().top();
    place(titleLabel_).rightOf(topBackBtn_).right().fillHeight();
    place(bottomBar_).fillWidth().bottom().height(Metrics::barHeight);
    place(fullBtn_).size(Metrics::barHeight, Metrics::barHeight).right().centerY();
    place(totalLabel_).width(looks::timeWidth).fillHeight().leftOf(fullBtn_, 5);
    place(currentLabel_).width(looks::timeWidth).fillHeight().left(5);
    place(slider_).rightOf(currentLabel_, 5).leftOf(totalLabel_).height(30).centerY();
}

SearchVideoContent::SearchVideoContent() {
    bgContainer_ = add<View>(Colors::black(0.9));
    bgContainer_->setAccessibleName("关闭视频");
    bgContainer_->onTap([this] { bgTap(); });
    player_ = add<SearchPopPlayer>();
    connect(player_, &SearchPopPlayer::popPlayerBackClick, this, &SearchVideoContent::bgTap);
    connect(player_, &SearchPopPlayer::popPlayerFullClick, this, &SearchVideoContent::popPlayerFullClick);
}

void SearchVideoContent::play(const QString& address, const QString& title) {
    player_->setPlayerContentString(address);
    player_->setTitle(title);
}

void SearchVideoContent::bgTap() {
    player_->destory();
    hide();
    emit videoContentHideFinished();
}

void SearchVideoContent::popPlayerFullClick() {
    fullScreen_ = !fullScreen_;
    emit statusBarChanged();
    const double from = turned_;
    const double to = fullScreen_ ? kQuarterTurn : 0;
    setNeedsLayout();
    turn_.start({
        .duration = kTurn,
        .step =
            [this, from, to](double progress) {
                turned_ = from + (to - from) * progress;
                player_->setRotation(turned_);
            },
    });
}

void SearchVideoContent::layoutChildren() {
    place(bgContainer_).fill();
    if (fullScreen_)
        place(player_).size(height(), width()).center();
    else
        place(player_).fillWidth().height(videoBandHeight()).centerY();
}

}  // namespace rovane
