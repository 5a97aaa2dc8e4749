#include "Media/Engine/AudioOutput.h"

#include <QLoggingCategory>

#include <SDL2/SDL.h>
#include <alsa/error.h>

#include <cstring>

namespace rovane::media {
namespace {

constexpr int kDeviceFrames = 1024;
/// How much decoded sound waits for the device.
constexpr double kBufferSeconds = 0.5;

// Quiet unless asked for, as in QT_LOGGING_RULES="rovane.sound.info=true": a machine without sound plays
// on, and the terminal is no place a person looks for why it is silent.
Q_LOGGING_CATEGORY(soundLog, "rovane.sound", QtWarningMsg)

/// Keeps the sound library's own complaints off the terminal: what matters of them, that no device
/// opened, is said once below to whoever asks.
void ignoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

/// SDL's sound system is one for the process. It is started on first use and kept, since each restart
/// costs SDL memory that it never gives back; only a change of the driver setting restarts it, between
/// devices.
///
/// A machine without a sound device plays on SDL's silent driver, which takes the samples at the pace of
/// a real device, so that the picture keeps time as it would with sound.
struct SoundSystem {
    std::mutex mutex;
    bool started = false;
    bool silent = false;
    QByteArray driver;
    int openDevices = 0;

    static SoundSystem& shared() {
        static SoundSystem system;
        return system;
    }

    /// Under `mutex`.
    bool start() {
        const QByteArray wanted = qgetenv("SDL_AUDIODRIVER");
        if (started && wanted != driver && openDevices == 0) {
            stop();
            silent = false;
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        }
        if (started)
            return true;
        // SDL would otherwise take SIGINT and SIGTERM for an event queue that nobody reads, and the
        // program would no longer end when asked to.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        snd_lib_error_set_handler(&ignoreSoundLibraryError);
        driver = wanted;
        started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!started)
            fallBackToSilence();
        return started;
    }

    /// Under `mutex`, when no device would open. False when the silent driver plays already, or when
    /// other players hold devices of the driver in use.
    bool fallBackToSilence() {
        if (silent || openDevices > 0)
            return false;
        tellOnce(SDL_GetError());
        stop();
        silent = true;
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kSilentDriver, SDL_HINT_OVERRIDE);
        started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        return started;
    }

private:
    static constexpr auto kSilentDriver = "dummy";

    void stop() {
        if (started)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        started = false;
    }

    static void tellOnce(const char* reason) {
        static std::once_flag told;
        std::call_once(told, [reason] {
            qCInfo(soundLog, "No sound device opens (%s): playing without sound", reason);
        });
    }
};

SDL_AudioDeviceID openDevice(SDL_AudioSpec& wanted, SDL_AudioSpec& obtained) {
    return SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                               SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::open(int sampleRate, int channels, PlaybackClock& clock,
                                               std::function<void()> onStarving) {
    std::unique_ptr<AudioOutput> output(new AudioOutput(clock));
    output->onStarving_ = std::move(onStarving);
    SoundSystem& system = SoundSystem::shared();
    // Destroyed before `output`, whose destructor takes the lock when a device was opened.
    std::lock_guard lock(system.mutex);
    if (!system.start())
        return nullptr;
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(std::clamp(channels, 1, 2));
    wanted.samples = kDeviceFrames;
    wanted.callback = &AudioOutput::fill;
    wanted.userdata = output.get();
    SDL_AudioSpec obtained{};
    output->device_ = openDevice(wanted, obtained);
    if (output->device_ == 0 && system.fallBackToSilence())
        output->device_ = openDevice(wanted, obtained);
    if (output->device_ == 0)
        return nullptr;
    ++system.openDevices;
    output->format_ = {.sampleRate = obtained.freq, .channels = obtained.channels};
    output->latency_ = static_cast<double>(obtained.samples) / obtained.freq;
    output->capacityBytes_ = static_cast<int>(kBufferSeconds * obtained.freq) * output->bytesPerFrame();
    SDL_PauseAudioDevice(output->device_, 0);
    return output;
}

void AudioOutput::startSoundSystem() {
    SoundSystem& system = SoundSystem::shared();
    std::lock_guard lock(system.mutex);
    system.start();
}

AudioOutput::~AudioOutput() {
    if (device_ == 0)
        return;
    close();
    SoundSystem& system = SoundSystem::shared();
    std::lock_guard lock(system.mutex);
    SDL_CloseAudioDevice(device_);
    --system.openDevices;
}

bool AudioOutput::write(QByteArray samples, double streamTime) {
    std::unique_lock lock(mutex_);
    roomMade_.wait(lock, [&] { return closed_ || bufferedBytes_ < capacityBytes_; });
    if (closed_)
        return false;
    bufferedBytes_ += static_cast<int>(samples.size());
    chunks_.push_back({.samples = std::move(samples), .streamTime = streamTime});
    return true;
}

void AudioOutput::flush() {
    std::lock_guard lock(mutex_);
    chunks_.clear();
    bufferedBytes_ = 0;
    roomMade_.notify_all();
}

void AudioOutput::setPaused(bool paused) {
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioOutput::close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    roomMade_.notify_all();
}

bool AudioOutput::isDrained() const {
    std::lock_guard lock(mutex_);
    return chunks_.empty();
}

double AudioOutput::bufferedSeconds() const {
    std::lock_guard lock(mutex_);
    return secondsOf(bufferedBytes_);
}

void AudioOutput::fill(void* self, Uint8* stream, int length) {
    static_cast<AudioOutput*>(self)->fill(stream, length);
}

void AudioOutput::fill(Uint8* stream, int length) {
    std::memset(stream, 0, static_cast<size_t>(length));
    if (starved_)
        return;
    if (take(stream, length))
        hasPlayed_ = true;
    else if (hasPlayed_)
        onStarving_();  // unlocked: the player's own lock is taken there
}

bool AudioOutput::take(Uint8* stream, int length) {
    const auto at = std::chrono::steady_clock::now();
    std::lock_guard lock(mutex_);
    if (chunks_.empty())
        return false;
    const Chunk& front = chunks_.front();
    clock_.heard(front.streamTime + secondsOf(front.offset), at, latency_, secondsOf(length));
    int written = 0;
    while (written < length && !chunks_.empty()) {
        Chunk& chunk = chunks_.front();
        const int count = std::min(length - written, static_cast<int>(chunk.samples.size()) - chunk.offset);
        std::memcpy(stream + written, chunk.samples.constData() + chunk.offset, static_cast<size_t>(count));
        written += count;
        chunk.offset += count;
        if (chunk.offset == chunk.samples.size())
            chunks_.pop_front();
    }
    bufferedBytes_ -= written;
    framesPlayed_ += written / bytesPerFrame();
    roomMade_.notify_all();
    return true;
}

}  // namespace rovane::media
