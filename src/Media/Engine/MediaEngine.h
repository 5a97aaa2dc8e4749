#pragma once

#include "Media/Engine.h"
#include "Media/Engine/AudioOutput.h"
#include "Media/Engine/Libav.h"
#include "Media/Engine/PacketQueue.h"
#include "Media/Engine/PlaybackClock.h"

#include <QImage>

#include <atomic>
#include <thread>

namespace rovane::media {

/// Reads and decodes with FFmpeg and plays the sound through SDL.
class MediaEngine : public Engine {
public:
    using Event = EngineEvent;

    static std::shared_ptr<Engine> start(const QString& address, const MediaOptions& options, Sink sink,
                                         bool paused);
    ~MediaEngine() override;

    void close() override;
    void setPaused(bool paused) override;
    void seek(double seconds) override;
    void setOutputSize(QSize size) override { outputSize_.store(size); }
    void setVideoVisible(bool visible) override { videoVisible_ = visible; }

    QImage currentFrame() const override;
    double position() const override;
    MediaStatistics statistics() const override;

    static int running();
    static bool waitUntilAllEnded(std::chrono::milliseconds limit);

private:
    struct Decoder {
        int stream = -1;
        CodecContext codec;
        AVRational timeBase{};
    };
    MediaEngine(const QString& address, const MediaOptions& options, Sink sink, bool paused);

    void run();
    bool open();
    bool openDecoder(Decoder& decoder, AVMediaType type);
    void read();
    bool route(Packet packet);
    bool isBeforeResumedPicture(std::optional<double> time);
    void keepNewSetup(const AVPacket* packet);
    void startLateVideo();
    void catchUpWhenBehind();
    void endBufferingWhenFilled();
    void seekNow(double target);
    void finishWhenDrained();
    void teardown();

    using Action = std::function<void()>;
    /// Feeds the decoder from its queue, and hands each decoded frame to `use`, until the queue closes.
    void decode(Decoder& decoder, PacketQueue& packets, std::chrono::milliseconds patience,
                const Action& onStarving, const std::function<void(AVFrame*)>& use, const Action& onFlush,
                bool& drained);
    void decodeVideo();
    void presentVideo(AVFrame* frame);
    bool waitUntilDue(double time);
    void publish(AVFrame* frame);
    void decodeAudio();
    void playAudio(AVFrame* frame);

    void startBuffering();
    void post(Event event);
    void post(Event::Kind kind, QString message = {});
    static int interrupted(void* self);
    double timeOf(const AVFrame* frame, const Decoder& decoder) const;

    const QString address_;
    const MediaOptions options_;
    std::mutex sinkMutex_;
    Sink sink_;

    std::atomic<bool> closed_ = false;
    std::atomic<bool> paused_;
    std::atomic<qint64> readStarted_ = 0;
    std::atomic<bool> silent_ = false;
    std::atomic<double> seekRequest_;
    std::atomic<QSize> outputSize_;
    std::atomic<bool> videoVisible_ = true;

    FormatContext format_;
    Decoder video_;
    Decoder audio_;
    MediaInfo info_;
    double startTime_ = 0;
    PacketQueue videoPackets_{512};
    PacketQueue audioPackets_{512};
    PlaybackClock clock_;
    /// The latest codec set-up among dropped packets, for the next picture packet. Reader only.
    QByteArray pendingSetup_;
    /// The time of the key frame that the picture resumes at after a catch-up. Reader only.
    std::optional<double> soundFrom_;
    /// Guards the device's lifetime for the main thread; the player's threads end before it goes.
    mutable std::mutex outputMutex_;
    std::unique_ptr<AudioOutput> output_;
    std::thread videoThread_;
    std::thread audioThread_;

    // What the reader and the decoders share, under `mutex_`.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool ended_ = false;
    bool soundEnded_ = false;
    bool videoDrained_ = false;
    bool audioDrained_ = false;
    bool finishPosted_ = false;
    bool started_ = false;
    bool buffering_ = false;
    bool skipToKeyFrame_ = false;
    bool showNextAtOnce_ = true;
    std::optional<double> dropBefore_;
    /// The time of the latest picture shown.
    std::optional<double> shownTime_;
    MediaStatistics statistics_;

    mutable std::mutex frameMutex_;
    QImage frame_;
    mutable std::atomic<bool> framePending_ = false;
    QSize decodedSize_;
    Scaler scaler_;
    Resampler resampler_;
    AVSampleFormat resamplerInput_ = AV_SAMPLE_FMT_NONE;
    int resamplerRate_ = 0;
    AVPixelFormat hardwareFormat_ = AV_PIX_FMT_NONE;
};

}  // namespace rovane::media
