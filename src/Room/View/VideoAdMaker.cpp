#include "Room/View/VideoAdMaker.h"

#include "App/State/RVRemoteConfig.h"
#include "Network/RVNetWorkManager.h"
#include "Player/View/RVSuspendPlayer.h"
#include "Ui/Trace.h"

namespace rovane {

VideoAdMaker::VideoAdMaker(RVSuspendPlayer& videoView)
    : videoView_(videoView), isOff_(RVRemoteConfig::shared().isVideoAdOff()) {}

VideoAdMaker::~VideoAdMaker() {
    dropClip();
}

void VideoAdMaker::setupHandles(StartHandle started, EndHandle ended, RequestSucHandle loaded) {
    startHandle_ = std::move(started);
    endHandle_ = std::move(ended);
    requestSucHandle_ = std::move(loaded);
}

void VideoAdMaker::requestAd(const QString& address, bool autoPlay) {
    if (isOff_)
        return;
    isAutoPlay_ = autoPlay;
    Trace::mark("ad-requested", address);
    RVNetWorkManager::shared().getOther(
        address, {},
        {
            .owner = &request_,
            .success =
                [this](const QByteArray& reply) {
                    if (const std::optional<VideoAd> ad = VideoAd::fromReply(reply))
                        load(*ad);
                },
        });
}

void VideoAdMaker::load(const VideoAd& ad) {
    if (!MediaPlayer::isAllowedAddress(ad.clip))
        return;
    dropClip();
    length_ = ad.length;
    auto clip = std::make_unique<MediaPlayer>(ad.clip);
    // Loaded now, played when the room says so.
    clip->pause();
    // Queued, since an end shuts the clip down, which must not happen inside its own signal; a late event
    // of a clip already dropped goes nowhere.
    const auto ofThisClip = [this, serial = clipSerial_](void (VideoAdMaker::*handle)()) {
        return [this, serial, handle] {
            if (serial == clipSerial_)
                (this->*handle)();
        };
    };
    connect(clip.get(), &MediaPlayer::prepared, this, ofThisClip(&VideoAdMaker::clipReady),
            Qt::QueuedConnection);
    connect(clip.get(), &MediaPlayer::failed, this, ofThisClip(&VideoAdMaker::clipFailed),
            Qt::QueuedConnection);
    connect(clip.get(), &MediaPlayer::finished, this, ofThisClip(&VideoAdMaker::clipFinished),
            Qt::QueuedConnection);
    clip->prepareToPlay();
    videoView_.setPlayer(std::move(clip));
}

void VideoAdMaker::clipReady() {
    isLoaded_ = true;
    if (requestSucHandle_)
        requestSucHandle_(crrDelayTime_, isAutoPlay_);
    if (isAutoPlay_) {
        isAutoPlay_ = false;
        start();
    }
}

void VideoAdMaker::clipFailed() {
    // A clip that never loaded is an ad that failed to load: the room hears nothing of it.
    if (!isLoaded_)
        return dropClip();
    end(false);
}

void VideoAdMaker::clipFinished() {
    if (isShowing_)
        end(false);
}

void VideoAdMaker::start() {
    MediaPlayer* clip = videoView_.player();
    if (!clip || !isLoaded_ || isShowing_)
        return;
    clip->play();
    isShowing_ = true;
    overrun_.startOnce(length_ + VideoAd::kOverrun, [this] { end(false); });
    if (startHandle_)
        startHandle_();
}

void VideoAdMaker::forceEndAd(bool forced) {
    end(forced);
}

void VideoAdMaker::end(bool forced) {
    isShowing_ = false;
    request_.reset();
    dropClip();
    if (endHandle_)
        endHandle_(forced);
}

void VideoAdMaker::dropClip() {
    ++clipSerial_;
    overrun_.stop();
    isLoaded_ = false;
    if (videoView_.player())
        videoView_.shutdownPlayer();
}

}  // namespace rovane
