#pragma once

#include "Media/Engine.h"
#include "Media/Engine/AudioOutput.h"
#include "Media/Engine/BufferingPolicy.h"
#include "Media/Engine/EngineState.h"
#include "Media/Engine/PacketQueue.h"
#include "Media/Engine/PacketRouter.h"
#include "Media/Engine/PictureOutput.h"
#include "Media/Engine/PlaybackClock.h"
#include "Media/Engine/Seeker.h"
#include "Media/Engine/SoundFeeder.h"
#include "Media/Engine/StreamDecoder.h"
#include "Media/Engine/StreamReader.h"
#include "Media/Engine/VideoPresenter.h"

#include <thread>

namespace rovane::media {

/// Reads and decodes with FFmpeg and plays the sound through SDL: a reading thread that hands the
/// packets to a thread for the picture and one for the sound.
class MediaEngine : public Engine {
public:
    static std::shared_ptr<Engine> start(const QString& address, const MediaOptions& options, Sink sink,
                                         bool paused);
    ~MediaEngine() override;

    void close() override;
    void setPaused(bool paused) override;
    void seek(double seconds) override { seeker_.request(seconds); }
    void setOutputSize(QSize size) override { picture_.setSize(size); }
    void setVideoVisible(bool visible) override { picture_.setVisible(visible); }

    QImage currentFrame() const override { return picture_.take(); }
    double position() const override;
    MediaStatistics statistics() const override;

    static int running();
    static bool waitUntilAllEnded(std::chrono::milliseconds limit);

private:
    MediaEngine(const QString& address, const MediaOptions& options, Sink sink, bool paused);

    // The reading thread.
    void run();
    bool open();
    bool openDecoders();
    void openSound();
    void read();
    /// False once the stream can be read no further.
    bool readPacket();
    void endStream();
    void finishWhenDrained();
    void startLateVideo();
    void teardown();

    void decodeVideo();
    void decodeAudio();
    /// One of the state's flags, under its lock.
    void setFlag(bool& flag, bool value);

    EngineParts parts() { return {state_, events_, videoPackets_, audioPackets_, clock_, output_}; }

    const MediaOptions options_;
    EngineEvents events_;
    EngineState state_;
    StreamReader reader_;
    MediaInfo info_;
    PacketQueue videoPackets_{512};
    PacketQueue audioPackets_{512};
    PlaybackClock clock_;
    /// The stream has sound, and its device opens with the first sound packet.
    bool soundAwaited_ = false;
    /// Guards the device's lifetime for the main thread; the player's threads end before it goes. The
    /// device comes under the state's lock too, since the picture's thread may play before it.
    mutable std::mutex outputMutex_;
    std::unique_ptr<AudioOutput> output_;
    /// Replaced under the state's lock when the picture begins late.
    StreamDecoder video_;
    StreamDecoder audio_;
    PacketRouter router_;
    BufferingPolicy buffering_;
    Seeker seeker_;
    PictureOutput picture_;
    VideoPresenter presenter_;
    SoundFeeder sound_;
    std::thread videoThread_;
    std::thread audioThread_;
};

}  // namespace rovane::media
