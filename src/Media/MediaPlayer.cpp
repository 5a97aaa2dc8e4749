#include "Media/MediaPlayer.h"

#include "Media/Engine.h"

#include <QUrl>

namespace rovane {

using media::EngineLibrary;

struct MediaPlayer::EngineEvent : media::EngineEvent {};

MediaPlayer::MediaPlayer(const QString& address, const MediaOptions& options, QObject* parent)
    : QObject(parent), address_(address), options_(options) {}

MediaPlayer::~MediaPlayer() {
    // Those who listen may be going away themselves, as the view that holds a player does.
    blockSignals(true);
    shutdown();
}

bool MediaPlayer::isAllowedAddress(const QString& address) {
    const QUrl url(address);
    return url.isValid() && !url.host().isEmpty() &&
           QStringList{"http", "https", "rtmp", "rtmps"}.contains(url.scheme().toLower());
}

void MediaPlayer::prepareToPlay() {
    if (engine_ || ended_)
        return;
    const EngineLibrary::Functions* library = EngineLibrary::load();
    if (!library) {
        const EngineEvent failure{{.kind = media::EngineEvent::Kind::Failed, .message = "no media engine"}};
        QMetaObject::invokeMethod(
            this, [this, failure] { handle(failure); }, Qt::QueuedConnection);
        return;
    }
    engine_ = library->start(
        address_, options_,
        [this](media::EngineEvent event) {
            // Runs on the engine's threads while this player is alive; `close` makes sure of that.
            QMetaObject::invokeMethod(
                this, [this, event = EngineEvent{std::move(event)}] { handle(event); }, Qt::QueuedConnection);
        },
        !wantsToPlay_);
    engine_->setOutputSize(outputSize_);
    engine_->setVideoVisible(videoVisible_);
}

void MediaPlayer::play() {
    wantsToPlay_ = true;
    if (!engine_ || !prepared_)
        return;
    engine_->setPaused(false);
    setPlaybackState(PlaybackState::Playing);
}

void MediaPlayer::pause() {
    wantsToPlay_ = false;
    if (!engine_)
        return;
    engine_->setPaused(true);
    if (prepared_)
        setPlaybackState(PlaybackState::Paused);
}

void MediaPlayer::shutdown() {
    ended_ = true;
    if (!engine_)
        return;
    engine_->close();
    engine_.reset();
    setPlaybackState(PlaybackState::Stopped);
}

void MediaPlayer::seek(double seconds) {
    if (!engine_ || !prepared_ || info_.isLive)
        return;
    setPlaybackState(seconds >= currentPlaybackTime() ? PlaybackState::SeekingForward
                                                      : PlaybackState::SeekingBackward);
    engine_->seek(std::clamp(seconds, 0.0, std::max(0.0, info_.duration)));
}

double MediaPlayer::currentPlaybackTime() const {
    return engine_ && prepared_ ? engine_->position() : 0;
}

MediaStatistics MediaPlayer::statistics() const {
    return engine_ ? engine_->statistics() : MediaStatistics{};
}

QRect MediaPlayer::videoRect(const QRect& bounds) const {
    if (naturalSize_.isEmpty() || scalingMode_ == ScalingMode::Fill)
        return bounds;
    QSize size = naturalSize_.scaled(bounds.size(), scalingMode_ == ScalingMode::AspectFit
                                                        ? Qt::KeepAspectRatio
                                                        : Qt::KeepAspectRatioByExpanding);
    QRect rect({}, size);
    rect.moveCenter(bounds.center());
    return rect;
}

void MediaPlayer::setOutputSize(QSize size) {
    outputSize_ = size;
    if (engine_)
        engine_->setOutputSize(size);
}

void MediaPlayer::setVideoVisible(bool visible) {
    videoVisible_ = visible;
    if (engine_)
        engine_->setVideoVisible(visible);
}

QImage MediaPlayer::currentFrame() const {
    return engine_ ? engine_->currentFrame() : QImage();
}

int MediaPlayer::runningEngines() {
    const EngineLibrary::Functions* library = EngineLibrary::loaded();
    return library ? library->running() : 0;
}

bool MediaPlayer::waitUntilAllEnded(std::chrono::milliseconds limit) {
    const EngineLibrary::Functions* library = EngineLibrary::loaded();
    return !library || library->waitUntilAllEnded(limit);
}

void MediaPlayer::preloadEngine() {
    EngineLibrary::preload();
}

void MediaPlayer::handle(const EngineEvent& event) {
    using Kind = media::EngineEvent::Kind;
    switch (event.kind) {
    case Kind::Prepared:
        prepared_ = true;
        info_ = event.info;
        naturalSize_ = info_.naturalSize;
        setLoadState(Playable);
        setPlaybackState(wantsToPlay_ ? PlaybackState::Playing : PlaybackState::Paused);
        emit prepared();
        break;
    case Kind::FirstFrame:
        setLoadState(Playable | PlaythroughOK);
        emit firstFrameShown();
        break;
    case Kind::Stalled:
        setLoadState(Stalled);
        emit stalled();
        break;
    case Kind::Playable:
        setLoadState(Playable | PlaythroughOK);
        emit playable();
        break;
    case Kind::Seeked:
        setPlaybackState(wantsToPlay_ ? PlaybackState::Playing : PlaybackState::Paused);
        break;
    case Kind::Finished:
        setPlaybackState(PlaybackState::Stopped);
        emit finished();
        break;
    case Kind::Failed:
        shutdown();
        setPlaybackState(PlaybackState::Interrupted);
        emit failed(event.message);
        break;
    case Kind::Frame:
        emit frameChanged();
        break;
    case Kind::SizeChanged:
        info_.hasVideo = true;
        naturalSize_ = event.size;
        emit naturalSizeChanged(naturalSize_);
        break;
    }
}

void MediaPlayer::setPlaybackState(PlaybackState state) {
    if (state == playbackState_)
        return;
    playbackState_ = state;
    emit playbackStateChanged(state);
}

void MediaPlayer::setLoadState(LoadState state) {
    if (state == loadState_)
        return;
    loadState_ = state;
    emit loadStateChanged(state);
}

}  // namespace rovane
