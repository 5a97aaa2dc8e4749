#include "Media/Engine/MediaEngine.h"

#include "Media/Engine/EngineThreads.h"
#include "Media/Engine/PublisherEngine.h"

namespace rovane::media {
namespace {

/// A decoder that waited this long after the last picture's time finds the stream stalled.
constexpr std::chrono::milliseconds kVideoPatience{400};
constexpr std::chrono::milliseconds kAudioPatience{std::chrono::hours(1)};
constexpr int kOutputChannels = 2;

}  // namespace

std::shared_ptr<Engine> MediaEngine::start(const QString& address, const MediaOptions& options, Sink sink,
                                           bool paused) {
    static std::once_flag quiet;
    // Failures come back as events; the library's own log would only repeat them.
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });
    std::shared_ptr<MediaEngine> engine(new MediaEngine(address, options, std::move(sink), paused));
    EngineThreads::shared().launch([engine] { engine->run(); });
    return engine;
}

MediaEngine::MediaEngine(const QString& address, const MediaOptions& options, Sink sink, bool paused)
    : options_(options),
      events_(std::move(sink)),
      state_(paused),
      reader_(address, options, state_.closed),
      router_(
          {video_, videoPackets_}, {audio_, audioPackets_}, state_.closed,
          [this] { return output_ != nullptr; }, [this] { startLateVideo(); }),
      buffering_(parts(), router_, options.liveDelayLimit),
      seeker_(parts(), reader_),
      picture_(events_),
      presenter_(parts(), picture_, options.dropFrames),
      sound_(parts()) {}

MediaEngine::~MediaEngine() = default;

int MediaEngine::running() {
    return EngineThreads::shared().running();
}

bool MediaEngine::waitUntilAllEnded(std::chrono::milliseconds limit) {
    return EngineThreads::shared().waitUntilAllEnded(limit);
}

void MediaEngine::close() {
    events_.stop();
    state_.closed = true;
    videoPackets_.close();
    audioPackets_.close();
    state_.wake();
}

void MediaEngine::setPaused(bool paused) {
    {
        // Under the lock that a stall's end sets the clock under, so that neither undoes the other; a
        // stall holds the clock until its refill.
        std::lock_guard lock(state_.mutex);
        state_.paused = paused;
        clock_.setRunning(!paused && !state_.buffering);
    }
    {
        // Not under the state's lock: the sound device's thread holds the device while it takes that.
        std::lock_guard lock(outputMutex_);
        if (output_)
            output_->setPaused(paused);
    }
    state_.wake();
}

double MediaEngine::position() const {
    std::lock_guard lock(state_.mutex);
    // The clock runs on after the end, by the wall's time where the pictures outlast the sound.
    if (state_.finishPosted && info_.duration > 0)
        return info_.duration;
    const double startTime = reader_.startTime();
    if (state_.dropBefore)
        return *state_.dropBefore - startTime;
    // Until the sound is heard again after a catch-up, the picture on the screen tells where it is.
    std::optional<double> now = clock_.now();
    if (!now)
        now = state_.shownTime;
    return now ? std::max(0.0, *now - startTime) : 0;
}

MediaStatistics MediaEngine::statistics() const {
    MediaStatistics statistics;
    {
        std::lock_guard lock(state_.mutex);
        statistics = state_.statistics;
    }
    std::lock_guard lock(outputMutex_);
    if (output_) {
        statistics.audioDevice = true;
        statistics.audioFramesPlayed = output_->framesPlayed();
        statistics.audioSampleRate = output_->format().sampleRate;
    }
    return statistics;
}

// The reading thread.

void MediaEngine::run() {
    if (open())
        read();
    teardown();
}

bool MediaEngine::open() {
    if (const std::optional<QString> failure = reader_.open()) {
        if (!state_.closed)
            events_.post(EngineEvent::Kind::Failed, *failure);
        return false;
    }
    if (!openDecoders()) {
        events_.post(EngineEvent::Kind::Failed, "no stream that can be played");
        return false;
    }
    reader_.describe(info_);
    // A live stream stays where it is, so only a recording's seek has a wait to break off: a read, or a
    // packet that waits for room while the player is paused and the decoders take nothing.
    if (!info_.isLive) {
        const auto seekWaits = [this] { return seeker_.isRequested(); };
        const auto seekNow = [this] { return seeker_.seekIfRequested(false); };
        reader_.breakOffReadsWhen(seekWaits);
        videoPackets_.seekWhileWaiting(seekWaits, seekNow);
        audioPackets_.seekWhileWaiting(seekWaits, seekNow);
    }
    events_.post({.kind = EngineEvent::Kind::Prepared, .info = info_});
    if (info_.hasVideo)
        videoThread_ = std::thread([this] { decodeVideo(); });
    return true;
}

bool MediaEngine::openDecoders() {
    if (std::optional<StreamDecoder> video =
            StreamDecoder::open(reader_.format(), AVMEDIA_TYPE_VIDEO, options_.hardwareDecoding)) {
        video_ = std::move(*video);
        state_.hasPicture = true;
        info_.hasVideo = true;
        info_.hardwareDecoding = video_.hardwareFormat() != AV_PIX_FMT_NONE;
        info_.naturalSize = {video_.codec().width, video_.codec().height};
        info_.videoCodec = QString::fromLatin1(video_.codec().codec->name);
        picture_.setHardwareFormat(video_.hardwareFormat());
        presenter_.setSize(info_.naturalSize);
    }
    if (std::optional<StreamDecoder> audio =
            StreamDecoder::open(reader_.format(), AVMEDIA_TYPE_AUDIO, false)) {
        audio_ = std::move(*audio);
        info_.hasAudio = true;
        info_.audioCodec = QString::fromLatin1(audio_.codec().codec->name);
        soundAwaited_ = true;
    }
    return info_.hasVideo || info_.hasAudio;
}

void MediaEngine::openSound() {
    // Opening a device may wait for another player's to close; the picture's thread plays on meanwhile.
    std::unique_ptr<AudioOutput> output = AudioOutput::open(audio_.codec().sample_rate, kOutputChannels,
                                                            clock_, [this] { buffering_.startBuffering(); });
    if (!output)
        return;
    {
        std::lock_guard lock(outputMutex_);
        {
            std::lock_guard stateLock(state_.mutex);
            output_ = std::move(output);
        }
        // Not under the state's lock: the device's thread takes that while it holds the device.
        output_->setPaused(state_.paused);
    }
    audioThread_ = std::thread([this] { decodeAudio(); });
}

void MediaEngine::read() {
    while (!state_.closed) {
        seeker_.seekIfRequested(info_.isLive);
        if (state_.ended) {
            finishWhenDrained();
            continue;
        }
        if (!readPacket())
            return;
    }
}

bool MediaEngine::readPacket() {
    Packet packet = makePacket();
    const int result = reader_.read(packet.get());
    if (state_.closed)
        return false;
    if (result == AVERROR(EAGAIN))
        return true;
    if (reader_.isAtEnd(result)) {
        endStream();
        return true;
    }
    if (result < 0) {
        events_.post(EngineEvent::Kind::Failed, reader_.failureOf(result));
        return false;
    }
    const AVMediaType type = reader_.typeOf(*packet);
    // The device opens with the first sound, once the first picture's packets have gone to its decoder.
    if (type == AVMEDIA_TYPE_AUDIO && std::exchange(soundAwaited_, false))
        openSound();
    if (!router_.route(std::move(packet), type))
        return false;
    {
        std::lock_guard lock(state_.mutex);
        ++state_.statistics.packetsRead;
    }
    if (info_.isLive)
        buffering_.catchUpWhenBehind();
    buffering_.endBufferingWhenFilled();
    return true;
}

void MediaEngine::endStream() {
    bool stallEnded = false;
    {
        std::lock_guard lock(state_.mutex);
        state_.ended = true;
        state_.videoDrained = !video_.isOpen();
        state_.audioDrained = !output_;
        // A stall that began before the device opened stopped the clock, and no refill will start it now.
        stallEnded = std::exchange(state_.buffering, false);
        if (stallEnded)
            clock_.setRunning(!state_.paused);
        if (output_)
            output_->setStarved(false);
    }
    // Not under the state's lock: a full queue makes room only as its decoder goes on, which takes that.
    videoPackets_.push({.kind = PacketQueue::Item::Kind::End});
    // A seek carried out while that push waited for room moves the reader away from the end.
    if (state_.ended)
        audioPackets_.push({.kind = PacketQueue::Item::Kind::End});
    // What came plays out now: the player waits for nothing more.
    if (stallEnded)
        events_.post(EngineEvent::Kind::Playable);
}

void MediaEngine::finishWhenDrained() {
    std::unique_lock lock(state_.mutex);
    const bool drained = state_.videoDrained && state_.audioDrained && (!output_ || output_->isDrained());
    if (drained && !state_.finishPosted) {
        state_.finishPosted = true;
        lock.unlock();
        events_.post(EngineEvent::Kind::Finished);
        return;
    }
    // The sound device drains on its own thread, so its end is looked for now and then.
    state_.changed.wait_for(lock, std::chrono::milliseconds(20),
                            [&] { return state_.closed.load() || seeker_.isRequested(); });
}

void MediaEngine::startLateVideo() {
    // A live FLV stream may show its picture only after the probing, as an RTMP server does.
    std::optional<StreamDecoder> decoder =
        StreamDecoder::open(reader_.format(), AVMEDIA_TYPE_VIDEO, options_.hardwareDecoding);
    if (!decoder)
        return;
    picture_.setHardwareFormat(decoder->hardwareFormat());
    {
        std::lock_guard lock(state_.mutex);
        video_ = std::move(*decoder);
        state_.hasPicture = true;
        state_.showNextAtOnce = true;
    }
    videoThread_ = std::thread([this] { decodeVideo(); });
}

void MediaEngine::teardown() {
    state_.closed = true;
    videoPackets_.close();
    audioPackets_.close();
    {
        std::lock_guard lock(state_.mutex);
        if (output_)
            output_->close();
        state_.changed.notify_all();
    }
    if (videoThread_.joinable())
        videoThread_.join();
    if (audioThread_.joinable())
        audioThread_.join();
    std::lock_guard lock(outputMutex_);
    output_.reset();
}

// The picture's and the sound's threads.

void MediaEngine::decodeVideo() {
    video_.decodeFrom(videoPackets_, kVideoPatience, state_.closed,
                      {
                          .onStarving = [this] { buffering_.startBuffering(); },
                          .onFrame =
                              [this](AVFrame* frame) {
                                  presenter_.present(frame, video_.timeOf(*frame));
                                  buffering_.endBufferingWhenPicturesFilled();
                              },
                          .onFlush = [this] { setFlag(state_.videoFlushing, false); },
                          .onEnd = [this] { setFlag(state_.videoDrained, true); },
                      },
                      StreamDecoder::FirstPicture::AtOnce);
}

void MediaEngine::decodeAudio() {
    audio_.decodeFrom(audioPackets_, kAudioPatience, state_.closed,
                      {
                          .onFrame =
                              [this](AVFrame* frame) {
                                  // The reader may have nothing more to read while what it left is enough
                                  // to go on with.
                                  if (sound_.play(frame, audio_.timeOf(*frame)))
                                      buffering_.endBufferingWhenFilled();
                              },
                          .onFlush =
                              [this] {
                                  output_->flush();
                                  setFlag(state_.audioFlushing, false);
                              },
                          .onEnd = [this] { setFlag(state_.audioDrained, true); },
                      });
}

void MediaEngine::setFlag(bool& flag, bool value) {
    std::lock_guard lock(state_.mutex);
    flag = value;
}

}  // namespace rovane::media

extern "C" __attribute__((visibility("default"))) const rovane::media::EngineLibrary::Functions*
rovaneMediaEngine() {
    using rovane::media::MediaEngine;
    static constexpr rovane::media::EngineLibrary::Functions functions{
        .start = &MediaEngine::start,
        .running = &MediaEngine::running,
        .waitUntilAllEnded = &MediaEngine::waitUntilAllEnded,
        .warmUp = &rovane::media::AudioOutput::startSoundSystem,
        .publish = &rovane::media::PublisherEngine::publish,
    };
    return &functions;
}
