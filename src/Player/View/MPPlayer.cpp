#include "Player/View/MPPlayer.h"

#include "Platform/Device.h"
#include "Player/View/PlayerStyles.h"
#include "Ui/Placement.h"
#include "Ui/Screen.h"

namespace rovane {
namespace looks = PlayerStyles::EndNotice;

MPPlayer::MPPlayer(std::unique_ptr<RVSuspendPlayer> carried)
    : View(Colors::videoGround),
      playerView_(adopt(carried ? std::move(carried) : std::make_unique<RVSuspendPlayer>())) {
    setAccessibleName("播放器");
    playerView_->show();
    spinner_->hide();
    endView_->hide();
    connect(&Device::shared(), &Device::orientationChanged, this, [this](Orientation orientation) {
        emit playerOrientationWillChange(orientation == Orientation::Portrait);
    });
    if (player()) {
        videoLoaded_ = true;
        // A stream kept in a container wider than tall is a landscape one.
        landscape_ = playerView_->width() > playerView_->height();
        watch(player());
        cover_->hide();
    }
}

void MPPlayer::setPlayerContentString(const QString& address) {
    playerView_->shutdownPlayer();
    videoLoaded_ = true;
    cover_->show();
    if (!MediaPlayer::isAllowedAddress(address))
        return ended(PlaybackError);
    auto player = std::make_unique<MediaPlayer>(address, MediaOptions{.dropFrames = true});
    watch(player.get());
    playerView_->setPlayer(std::move(player));
    this->player()->prepareToPlay();
}

void MPPlayer::watch(MediaPlayer* player) {
    connect(player, &MediaPlayer::prepared, this, [this] {
        // Sound alone brings no picture: its own image takes the cover's place.
        if (playerView_->isAudioMode())
            cover_->hide();
        emit playerEvent(Prepared);
    });
    connect(player, &MediaPlayer::firstFrameShown, this, [this] {
        cover_->hide();
        spinner_->hide();
        loadingDelay_.stop();
        emit playerEvent(FirstFrame);
    });
    connect(player, &MediaPlayer::stalled, this, [this] { emit playerEvent(BufferingBegan); });
    connect(player, &MediaPlayer::playable, this, [this] { emit playerEvent(BufferingEnded); });
    connect(player, &MediaPlayer::finished, this, [this] { ended(PlaybackEnded); });
    connect(player, &MediaPlayer::failed, this, [this] { ended(PlaybackError); });
    connect(player, &MediaPlayer::naturalSizeChanged, this, &MPPlayer::noteSize);
    connect(player, &MediaPlayer::prepared, this, [this] { noteSize(this->player()->naturalSize()); });
    connect(player, &MediaPlayer::playbackStateChanged, this, [this](MediaPlayer::PlaybackState state) {
        using State = MediaPlayer::PlaybackState;
        if (state == State::Playing)
            emit playerEvent(Playing);
        else if (state == State::Paused)
            emit playerEvent(Paused);
        else if (state == State::Interrupted)
            emit playerEvent(Interrupted);
    });
}

void MPPlayer::ended(Event event) {
    // The room retries only a player that has no stream loaded.
    videoLoaded_ = false;
    // Nothing loads any more: the indicator due for this stream would turn under the room's words.
    loadingDelay_.stop();
    spinner_->hide();
    emit playerEvent(event);
}

void MPPlayer::noteSize(QSize size) {
    if (size.isEmpty())
        return;
    landscape_ = size.width() > size.height();
    playerView_->updatePortrait(!landscape_);
    emit videoSizeDidRecieved(landscape_);
}

void MPPlayer::play() {
    if (player())
        player()->play();
}

void MPPlayer::pause() {
    if (player())
        player()->pause();
}

void MPPlayer::stop() {
    const bool hadPlayer = player() != nullptr;
    playerView_->shutdownPlayer();
    cover_->show();
    videoLoaded_ = false;
    if (hadPlayer)
        emit playerEvent(Stopped);
}

void MPPlayer::shutDown() {
    if (player())
        player()->disconnect(this);
    playerView_->shutdownPlayer();
    videoLoaded_ = false;
}

void MPPlayer::showMessage(const QString& text) {
    message_->setNotice("player_load_failed", text);
    endView_->show();
    endView_->raise();
}

void MPPlayer::hideMessage() {
    endView_->hide();
}

void MPPlayer::setLiveState(LiveState state) {
    loadingDelay_.stop();
    if (state == LiveState::Playing) {
        hideMessage();
        loadingDelay_.startOnce(kLoadingDelay, [this] {
            if (!cover_->isHidden() || !player())
                spinner_->show();
        });
        return;
    }
    // The room has put its own words up (anchor away, retries used up, under review); the state only
    // brings the end view forward, so it must not overwrite them.
    spinner_->hide();
    message_->setNotice(state == LiveState::Away ? "player_anchor_away" : "player_live_warn",
                        message_->text());
    endView_->show();
    endView_->raise();
}

std::unique_ptr<RVSuspendPlayer> MPPlayer::handOverStream() {
    playerView_->setAudioArea(std::nullopt);
    if (player())
        player()->disconnect(this);
    std::unique_ptr<RVSuspendPlayer> leaving(playerView_);
    leaving->setParent(nullptr);
    playerView_ = add<RVSuspendPlayer>();
    videoLoaded_ = false;
    setNeedsLayout();
    return leaving;
}

QRect MPPlayer::screenFrame() const {
    return {mapTo(&Screen::current(), QPoint()), size()};
}

void MPPlayer::layoutChildren() {
    place(cover_).fill();
    if (landscape_)
        place(playerView_).fillWidth().height(width() * 9 / 16).centerY();
    else
        place(playerView_).fill();
    // The cover lies over the stream's black until the first picture.
    cover_->raise();
    spinner_->raise();
    endView_->raise();
    place(spinner_).size(36, 36).centerX().centerY();
    place(endView_).fill();
    place(message_).fillWidth(4).height(looks::endNoticeHeight).centerY(looks::endNoticeRise);
}

}  // namespace rovane
