#pragma once

#include "Media/MediaTypes.h"

#include <QImage>
#include <QObject>
#include <QRect>

#include <memory>

namespace rovane {

namespace media {
class Engine;
}

/// Plays one stream: RTMP, FLV over HTTP, HLS or MP4. Reading and decoding run on threads of their own,
/// and what they find comes back as signals on the main thread. Opening and closing never wait.
class MediaPlayer : public QObject {
    Q_OBJECT

public:
    enum class PlaybackState { Stopped, Playing, Paused, Interrupted, SeekingForward, SeekingBackward };
    enum LoadFlag { Playable = 1, PlaythroughOK = 2, Stalled = 4 };
    Q_DECLARE_FLAGS(LoadState, LoadFlag)

    explicit MediaPlayer(const QString& address, const MediaOptions& options = {}, QObject* parent = nullptr);
    ~MediaPlayer() override;

    /// Only network addresses are played, never a file or a command.
    static bool isAllowedAddress(const QString& address);

    QString address() const { return address_; }
    /// Starts opening; the stream plays once prepared unless paused first.
    void prepareToPlay();
    void play();
    void pause();
    /// Ends playback for good and lets go of the stream.
    void shutdown();
    void seek(double seconds);

    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playbackState_ == PlaybackState::Playing; }
    PlaybackState playbackState() const { return playbackState_; }
    LoadState loadState() const { return loadState_; }
    const MediaInfo& info() const { return info_; }
    double currentPlaybackTime() const;
    double duration() const { return info_.duration; }
    QSize naturalSize() const { return naturalSize_; }
    MediaStatistics statistics() const;

    /// Where the picture goes in `bounds`, by the scaling mode and the natural size.
    QRect videoRect(const QRect& bounds) const;
    void setScalingMode(ScalingMode mode) { scalingMode_ = mode; }
    ScalingMode scalingMode() const { return scalingMode_; }
    /// The pixel size the picture is drawn at, so that it is scaled once, off the main thread.
    void setOutputSize(QSize size);
    /// Hidden video costs no scaling.
    void setVideoVisible(bool visible);
    /// The latest picture, scaled to the output size.
    QImage currentFrame() const;

    /// Loads the decoders and starts the sound system now, so that the first stream need not wait for them.
    static void preloadEngine();
    /// How many players' threads still run, closed ones among them.
    static int runningEngines();
    static bool waitUntilAllEnded(std::chrono::milliseconds limit);

signals:
    void prepared();
    void firstFrameShown();
    void stalled();
    void playable();
    void finished();
    void failed(const QString& reason);
    void frameChanged();
    void naturalSizeChanged(QSize size);
    void playbackStateChanged(rovane::MediaPlayer::PlaybackState state);
    void loadStateChanged(rovane::MediaPlayer::LoadState state);

private:
    struct EngineEvent;

    void handle(const EngineEvent& event);
    void setPlaybackState(PlaybackState state);
    void setLoadState(LoadState state);

    const QString address_;
    const MediaOptions options_;
    std::shared_ptr<media::Engine> engine_;
    MediaInfo info_;
    QSize naturalSize_;
    bool prepared_ = false;
    bool wantsToPlay_ = true;
    bool ended_ = false;
    PlaybackState playbackState_ = PlaybackState::Stopped;
    LoadState loadState_;
    ScalingMode scalingMode_ = ScalingMode::AspectFit;
    QSize outputSize_;
    bool videoVisible_ = true;
};

}  // namespace rovane

Q_DECLARE_OPERATORS_FOR_FLAGS(rovane::MediaPlayer::LoadState)
