#pragma once

#include "Media/Engine/PlaybackClock.h"

#include <QByteArray>

#include <SDL2/SDL_audio.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace rovane::media {

/// The sound device of one player, fed with signed 16-bit samples in the device's own layout. What the
/// device takes sets the playback clock.
class AudioOutput {
public:
    struct Format {
        int sampleRate = 0;
        int channels = 0;
    };

    /// Opens a device near the stream's format; on a machine without one, a silent device. Nothing when
    /// the driver has one device only and another player holds it.
    /// `onStarving` runs on the device's thread when it finds nothing more to play.
    static std::unique_ptr<AudioOutput> open(int sampleRate, int channels, PlaybackClock& clock,
                                             std::function<void()> onStarving);
    /// Starts the process's sound system ahead of the first device, which then opens sooner.
    static void startSoundSystem();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    Format format() const { return format_; }

    /// Waits while the buffer holds its fill; false once closed.
    bool write(QByteArray samples, double streamTime);
    /// Drops what has not been played.
    void flush();
    void setPaused(bool paused);
    /// While set the device plays silence and the clock stands.
    void setStarved(bool starved) { starved_ = starved; }
    void close();

    bool isDrained() const;
    /// How many sample frames the device has taken so far.
    qint64 framesPlayed() const { return framesPlayed_; }
    double bufferedSeconds() const;

private:
    struct Chunk {
        QByteArray samples;
        double streamTime = 0;
        int offset = 0;
    };

    AudioOutput(PlaybackClock& clock) : clock_(clock) {}
    static void fill(void* self, Uint8* stream, int length);
    void fill(Uint8* stream, int length);
    /// False when nothing waits to be played.
    bool take(Uint8* stream, int length);
    int bytesPerFrame() const { return format_.channels * 2; }
    double secondsOf(int bytes) const {
        return static_cast<double>(bytes) / bytesPerFrame() / format_.sampleRate;
    }

    PlaybackClock& clock_;
    std::function<void()> onStarving_;
    SDL_AudioDeviceID device_ = 0;
    Format format_;
    double latency_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable roomMade_;
    std::deque<Chunk> chunks_;
    int bufferedBytes_ = 0;
    int capacityBytes_ = 0;
    bool closed_ = false;
    std::atomic<bool> starved_ = false;
    /// On the device's thread: a device that has played nothing yet is waiting for its first sound,
    /// not starving.
    bool hasPlayed_ = false;
    std::atomic<qint64> framesPlayed_ = 0;
};

}  // namespace rovane::media
