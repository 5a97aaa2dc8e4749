#pragma once

#include "Platform/Clock.h"
#include "Platform/Owner.h"
#include "Web/Model/VideoAd.h"

#include <QObject>

namespace rovane {

class RVSuspendPlayer;

/// Asks the ad tag for a video ad and plays its clip through the media player in the view it is given.
/// What happens comes out as three handlers: the ad has loaded (with the countdown and whether it plays
/// by itself), it has started, and it has ended (true only when the room forced the end with true).
class VideoAdMaker : public QObject {
public:
    using StartHandle = std::function<void()>;
    using EndHandle = std::function<void(bool forced)>;
    using RequestSucHandle = std::function<void(qint64 delay, bool autoPlay)>;

    explicit VideoAdMaker(RVSuspendPlayer& videoView);
    ~VideoAdMaker() override;

    static QString createAdUrlWithSource(const QString& source, const QString& roomId, const QString& tid,
                                         const QString& referrer) {
        return videoAdTagAddress(source, roomId, tid, referrer);
    }

    void setupHandles(StartHandle started, EndHandle ended, RequestSucHandle loaded);
    void setCrrDelayTime(qint64 seconds) { crrDelayTime_ = seconds; }
    /// Does nothing at all while video ads are switched off. An ad that fails to load ends in nothing.
    void requestAd(const QString& address, bool autoPlay);
    /// Plays the loaded ad.
    void start();
    void forceEndAd(bool forced);

    bool isShowing() const { return isShowing_; }
    bool isOff() const { return isOff_; }

private:
    void load(const VideoAd& ad);
    void clipReady();
    void clipFailed();
    void clipFinished();
    void end(bool forced);
    void dropClip();

    RVSuspendPlayer& videoView_;
    StartHandle startHandle_;
    EndHandle endHandle_;
    RequestSucHandle requestSucHandle_;
    const bool isOff_;
    bool isAutoPlay_ = false;
    bool isShowing_ = false;
    bool isLoaded_ = false;
    qint64 crrDelayTime_ = 0;
    std::chrono::seconds length_{};
    /// The tag's reply: an end drops it.
    Lifetime request_;
    /// Counts the clips, so that the events of one already dropped are told apart.
    int clipSerial_ = 0;
    /// Ends an ad whose clip runs on past its time.
    Timer overrun_;
};

}  // namespace rovane
