#include "Player/View/VideoPlayer.h"

#include "Chat/View/VideoInputView.h"
#include "Platform/Device.h"
#include "Ui/Placement.h"
#include "Ui/Screen.h"
#include "Ui/TextField.h"

namespace rovane {
namespace {

constexpr Duration kTimesEvery = 500ms;

}  // namespace

VideoPlayer::VideoPlayer(const VideoPlayerConfig& config)
    : VideoPlayer(std::make_unique<RVSuspendPlayer>(), config) {}

VideoPlayer::VideoPlayer(std::unique_ptr<RVSuspendPlayer> carried, const VideoPlayerConfig& config)
    : View(Colors::videoGround), config_(config), playerView_(adopt(std::move(carried))) {
    playerView_->show();
    playerView_->lower();
    if (player()) {
        videoLoaded_ = true;
        watch(player());
    }
    setUp();
}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setUp() {
    setAccessibleName("播放器");
    spinner_->hide();
    connect(chatBar_, &ChatOnlyBar::backToLiveClicked, this, &VideoPlayer::videoPlayerChatBackLiveClick);
    for (ControlBars* bars : std::initializer_list<ControlBars*>{liveControl_, videoControl_}) {
        connect(bars, &ControlBars::backClicked, this, &VideoPlayer::videoPlayerBackClick);
        connect(bars, &ControlBars::fullClicked, this, &VideoPlayer::videoPlayerFullClick);
        connect(bars, &ControlBars::playClicked, this, [this](bool playing) {
            if (playing && hasFinished())
                seekToPos(0);
            playing ? play() : pause();
            emit videoPlayerPlayEvent(playing);
        });
    }
    connect(liveControl_, &LiveControl::shareClicked, this, [this](bool fullScreen) {
        if (fullScreen)
            emit videoPlayerFullShareClick();
        else
            emit videoPlayerShareClick();
    });
    connect(liveControl_, &LiveControl::castClicked, this, &VideoPlayer::videoPlayerAirplayClick);
    connect(liveControl_, &LiveControl::giftClicked, this, &VideoPlayer::videoPlayerGiftClick);
    connect(liveControl_, &LiveControl::effectClicked, this, &VideoPlayer::videoPlayerEffectClick);
    connect(liveControl_, &LiveControl::recommendClicked, this, &VideoPlayer::videoPlayerRecommendClick);
    connect(liveControl_, &LiveControl::hotwordClicked, this, &VideoPlayer::hotwordClick);
    connect(liveControl_, &LiveControl::inputSent, this, &VideoPlayer::videoInputClickSend);
    connect(&Device::shared(), &Device::orientationChanged, this, [this](Orientation orientation) {
        liveControl_->statusBarWillChange(orientation == Orientation::Portrait);
        emit videoPlayerStatusBarWillChange(orientation == Orientation::Portrait);
    });
    connect(liveControl_, &LiveControl::refreshClicked, this, &VideoPlayer::videoPlayerRefreshClick);
    connect(liveControl_, &LiveControl::qualityClicked, this, [this] {
        liveControl_->hideControl();
        lineView_->show(true, true);
    });
    connect(lineView_, &LinePicker::chosen, this, &VideoPlayer::playerDidSelectedIndexPath);
    connect(liveControl_, &LiveControl::settingsClicked, this, [this] { settings_->show(true); });
    connect(settings_, &PlayerSettingsPanel::hardDecodeChanged, this, &VideoPlayer::videoPlayerHardOpenClick);
    connect(settings_, &PlayerSettingsPanel::sleepTimeOn, this, &VideoPlayer::videoPlayerSleepTimeOn);
    connect(settings_, &PlayerSettingsPanel::barrageConfigChanged, liveControl_, &LiveControl::setConfig);
    connect(settings_, &PlayerSettingsPanel::barrageConfigChanged, this, &VideoPlayer::barrageConfigChanged);
    connect(settings_, &PlayerSettingsPanel::scalingModeChanged, this,
            [this](ScalingMode mode) { playerView_->setScalingMode(mode); });
    setConfig(config_);
    connect(videoControl_, &VideoControl::seekTo, this, &VideoPlayer::seekToPos);
    connect(loadPanel_, &VideoLoadPanel::continueClicked, this, &VideoPlayer::videoPlayerMobileContinueClick);
    connect(loadPanel_, &VideoLoadPanel::ignoreClicked, this, &VideoPlayer::videoPlayerMobileIgnoreClick);
    connect(loadPanel_, &VideoLoadPanel::refreshClicked, this, &VideoPlayer::videoPlayerRefreshClick);
    clock_.startRepeating(kTimesEvery, [this] { updateTimes(); });
    setCurrentStyle(Style::Live);
}

void VideoPlayer::setConfig(const VideoPlayerConfig& config) {
    config_ = config;
    liveControl_->setConfig(config.barrageConfig);
    settings_->setBarrageConfig(config.barrageConfig);
    settings_->setHardDecode(config.hardDecode);
}

void VideoPlayer::setCurrentStyle(Style style) {
    style_ = style;
    liveControl_->setVisible(style == Style::Live);
    videoControl_->setVisible(style == Style::Video);
    chatBar_->setVisible(style == Style::ChatOnly);
    if (style != Style::Live) {
        lineView_->show(false, false);
        settings_->show(false);
    }
    setNeedsLayout();
}

void VideoPlayer::setContentString(const QString& address) {
    showLoadConfig(VideoLoadConfig::getUnknowConfig());
    playerView_->shutdownPlayer();
    videoLoaded_ = false;
    if (!MediaPlayer::isAllowedAddress(address)) {
        report(Failed);
        return;
    }
    auto player =
        std::make_unique<MediaPlayer>(address, MediaOptions{.hardwareDecoding = config_.hardDecode});
    watch(player.get());
    playerView_->setPlayer(std::move(player));
    videoLoaded_ = true;
    setLoading(true);
    this->player()->prepareToPlay();
}

void VideoPlayer::watch(MediaPlayer* player) {
    connect(player, &MediaPlayer::prepared, this, [this] { report(Prepared); });
    connect(player, &MediaPlayer::firstFrameShown, this, [this] {
        setLoading(false);
        report(FirstFrame);
    });
    connect(player, &MediaPlayer::stalled, this, [this] {
        setLoading(true);
        report(LoadingBegan);
    });
    connect(player, &MediaPlayer::playable, this, [this] {
        setLoading(false);
        report(LoadingEnded);
    });
    connect(player, &MediaPlayer::finished, this, [this] {
        setLoading(false);
        report(Finished);
    });
    connect(player, &MediaPlayer::failed, this, [this] {
        setLoading(false);
        report(Failed);
    });
    connect(player, &MediaPlayer::playbackStateChanged, this, [this] { updateTimes(); });
}

void VideoPlayer::report(LoadType type) {
    emit videoPlayerLoadType(type);
}

void VideoPlayer::setLoading(bool loading) {
    spinner_->setVisible(loading);
    if (loading)
        spinner_->raise();
}

void VideoPlayer::showLoadConfig(const VideoLoadConfig& config) {
    if (config.type != VideoLoadConfig::Unknown)
        setLoading(false);
    loadPanel_->show(config);
}

void VideoPlayer::seekToPos(double seconds) {
    if (player())
        player()->seek(seconds);
}

void VideoPlayer::play() {
    if (player())
        player()->play();
    updateTimes();
}

bool VideoPlayer::hasFinished() const {
    // A recording played to its end stands there, stopped; the play button starts it over.
    return player() && player()->isPrepared() && !player()->info().isLive &&
           player()->playbackState() == MediaPlayer::PlaybackState::Stopped;
}

void VideoPlayer::pause() {
    if (player())
        player()->pause();
    updateTimes();
}

void VideoPlayer::hotwordClick(const QString& phrase) {
    liveControl_->showControls();
    emit videoPlayerHotText(phrase);
}

void VideoPlayer::videoInputClickSend() {
    VideoInputView* input = liveControl_->inputPopView();
    const QString text = input->textField()->text();
    const int colorIndex = input->selectedIndex();
    input->textField()->endEditing();
    input->hide();
    if (!chatRules_)
        return;
    if (chatRules_->videoPlayerUserLogined())
        input->textField()->setText({});
    emit videoPlayerSendText(text, colorIndex);
}

void VideoPlayer::setChatRules(const LandscapeChatRules* rules) {
    chatRules_ = rules;
    liveControl_->setChatRules(rules);
}

void VideoPlayer::shutDown() {
    liveControl_->destory();
    settings_->destory();
    stop();
}

void VideoPlayer::stop() {
    playerView_->shutdownPlayer();
    videoLoaded_ = false;
    setLoading(false);
    updateTimes();
}

std::unique_ptr<RVSuspendPlayer> VideoPlayer::handOverStream() {
    clock_.stop();
    if (player())
        player()->disconnect(this);
    std::unique_ptr<RVSuspendPlayer> leaving(playerView_);
    leaving->setParent(nullptr);  // hidden now, and shown again by its next parent
    playerView_ = add<RVSuspendPlayer>();
    playerView_->lower();
    videoLoaded_ = false;
    setNeedsLayout();
    return leaving;
}

QRect VideoPlayer::screenFrame() const {
    return {mapTo(&Screen::current(), QPoint()), size()};
}

void VideoPlayer::updateTimes() {
    liveControl_->setPlaying(isPlaying());
    videoControl_->setPlaying(isPlaying());
    if (style_ == Style::Video)
        videoControl_->setTimes(getCurrentPlaybackTime(), getDuration());
}

void VideoPlayer::layoutChildren() {
    place(playerView_).fill();
    place(spinner_).size(36, 36).centerX().centerY();
    for (View* layer :
         std::initializer_list<View*>{liveControl_, videoControl_, lineView_, settings_, loadPanel_})
        place(layer).fill();
    place(chatBar_).fill();
}

}  // namespace rovane
