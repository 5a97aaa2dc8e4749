#include "Media/Engine/MediaEngine.h"

#include "Media/Engine/EngineThreads.h"
#include "Media/Engine/PublisherEngine.h"

#include <QUrl>

#include <arpa/inet.h>
#include <netdb.h>

#include <cmath>
#include <cstring>

namespace rovane::media {
namespace {

/// Server-given addresses may reach the network only, also from inside a playlist.
constexpr const char* kProtocols = "http,https,tcp,tls,rtmp,rtmps,crypto";
constexpr const char* kOwnFileProtocols = "file";
constexpr int kProbeBytes = 256 * 1024;
constexpr int64_t kAnalyzeMicroseconds = 700'000;
/// FLV sets up its codecs in its first tags, so its analysis reads those and little more. A longer one
/// decoded pictures that the decoder then decodes again, and waited for a live stream that had little
/// ahead of its live point.
constexpr int64_t kFlvAnalyzeMicroseconds = 1'000;
/// Pictures later than this are dropped; further than `kJump` off the clock, the timeline has jumped.
constexpr double kLate = 0.08;
constexpr double kJump = 2.0;
/// A stalled stream plays again once this much is waiting.
constexpr double kRefill = 0.5;
/// A decoder that waited this long after the last picture's time finds the stream stalled.
constexpr std::chrono::milliseconds kVideoPatience{400};
constexpr std::chrono::milliseconds kAudioPatience{std::chrono::hours(1)};
constexpr int kOutputChannels = 2;

qint64 steadyNanoseconds() {
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

QString dottedAddressOf(const QString& address) {
    const QByteArray host = QUrl(address).host().toUtf8();
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (host.isEmpty() || getaddrinfo(host.constData(), nullptr, &hints, &found) != 0)
        return {};
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr, text, sizeof text);
    freeaddrinfo(found);
    return QString::fromLatin1(text);
}

AVPixelFormat chooseFormat(AVCodecContext* codec, const AVPixelFormat* offered) {
    const auto wanted = static_cast<AVPixelFormat>(reinterpret_cast<intptr_t>(codec->opaque));
    for (const AVPixelFormat* format = offered; *format != AV_PIX_FMT_NONE; ++format) {
        if (*format == wanted)
            return *format;
    }
    return offered[0];
}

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
    : address_(address), options_(options), sink_(std::move(sink)), paused_(paused), seekRequest_(NAN) {}

MediaEngine::~MediaEngine() = default;

int MediaEngine::running() {
    return EngineThreads::shared().running();
}

bool MediaEngine::waitUntilAllEnded(std::chrono::milliseconds limit) {
    return EngineThreads::shared().waitUntilAllEnded(limit);
}

void MediaEngine::close() {
    {
        std::lock_guard lock(sinkMutex_);
        sink_ = nullptr;
    }
    closed_ = true;
    videoPackets_.close();
    audioPackets_.close();
    std::lock_guard lock(mutex_);
    changed_.notify_all();
}

void MediaEngine::setPaused(bool paused) {
    paused_ = paused;
    clock_.setRunning(!paused);
    {
        // Not under `mutex_`: the sound device's thread holds the device while it takes that.
        std::lock_guard lock(outputMutex_);
        if (output_)
            output_->setPaused(paused);
    }
    std::lock_guard lock(mutex_);
    changed_.notify_all();
}

void MediaEngine::seek(double seconds) {
    seekRequest_ = std::max(0.0, seconds);
    std::lock_guard lock(mutex_);
    changed_.notify_all();
}

QImage MediaEngine::currentFrame() const {
    framePending_ = false;
    std::lock_guard lock(frameMutex_);
    return frame_;
}

double MediaEngine::position() const {
    std::lock_guard lock(mutex_);
    if (dropBefore_)
        return *dropBefore_ - startTime_;
    // Until the sound is heard again after a catch-up, the picture on the screen tells where it is.
    std::optional<double> now = clock_.now();
    if (!now)
        now = shownTime_;
    return now ? std::max(0.0, *now - startTime_) : 0;
}

MediaStatistics MediaEngine::statistics() const {
    MediaStatistics statistics;
    {
        std::lock_guard lock(mutex_);
        statistics = statistics_;
    }
    std::lock_guard lock(outputMutex_);
    if (output_) {
        statistics.audioDevice = true;
        statistics.audioFramesPlayed = output_->framesPlayed();
        statistics.audioSampleRate = output_->format().sampleRate;
    }
    return statistics;
}

void MediaEngine::post(Event event) {
    std::lock_guard lock(sinkMutex_);
    if (sink_)
        sink_(std::move(event));
}

void MediaEngine::post(Event::Kind kind, QString message) {
    post({.kind = kind, .message = std::move(message)});
}

int MediaEngine::interrupted(void* self) {
    auto* engine = static_cast<MediaEngine*>(self);
    if (engine->closed_)
        return 1;
    const auto waited = std::chrono::nanoseconds(steadyNanoseconds() - engine->readStarted_);
    if (waited > engine->options_.silenceLimit) {
        engine->silent_ = true;
        return 1;
    }
    return 0;
}

// The reading thread.

void MediaEngine::run() {
    if (open())
        read();
    teardown();
}

bool MediaEngine::open() {
    const QString scheme = QUrl(address_).scheme().toLower();
    const bool ownFile = options_.ownFile && scheme == "file";
    if (!ownFile && !QStringList{"http", "https", "rtmp", "rtmps"}.contains(scheme)) {
        post(Event::Kind::Failed, "unsupported address");
        return false;
    }
    AVFormatContext* context = avformat_alloc_context();
    context->interrupt_callback = {&MediaEngine::interrupted, this};
    context->probesize = kProbeBytes;
    context->max_analyze_duration = kAnalyzeMicroseconds;
    AVDictionary* settings = nullptr;
    av_dict_set(&settings, "protocol_whitelist", ownFile ? kOwnFileProtocols : kProtocols, 0);
    av_dict_set_int(&settings, "rw_timeout",
                    std::chrono::duration_cast<std::chrono::microseconds>(options_.silenceLimit).count(), 0);
    readStarted_ = steadyNanoseconds();
    int result = avformat_open_input(&context, address_.toUtf8().constData(), nullptr, &settings);
    av_dict_free(&settings);
    if (result < 0) {
        if (!closed_)
            post(Event::Kind::Failed, silent_ ? "the server sent nothing" : errorText(result));
        return false;
    }
    format_.reset(context);
    if (std::strcmp(context->iformat->name, "flv") == 0)
        context->max_analyze_duration = kFlvAnalyzeMicroseconds;
    readStarted_ = steadyNanoseconds();
    result = avformat_find_stream_info(context, nullptr);
    if (result < 0 || closed_) {
        if (!closed_)
            post(Event::Kind::Failed, errorText(result));
        return false;
    }
    const bool hasVideo = openDecoder(video_, AVMEDIA_TYPE_VIDEO);
    const bool hasAudio = openDecoder(audio_, AVMEDIA_TYPE_AUDIO);
    if (!hasVideo && !hasAudio) {
        post(Event::Kind::Failed, "no stream that can be played");
        return false;
    }
    startTime_ =
        context->start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(context->start_time) / AV_TIME_BASE;
    info_.duration = context->duration > 0 ? static_cast<double>(context->duration) / AV_TIME_BASE : 0;
    info_.isLive = info_.duration <= 0 || scheme.startsWith("rtmp");
    info_.hasVideo = hasVideo;
    info_.hasAudio = hasAudio;
    info_.hardwareDecoding = hardwareFormat_ != AV_PIX_FMT_NONE;
    if (hasVideo) {
        info_.naturalSize = {video_.codec->width, video_.codec->height};
        info_.videoCodec = QString::fromLatin1(video_.codec->codec->name);
        decodedSize_ = info_.naturalSize;
    }
    if (hasAudio) {
        info_.audioCodec = QString::fromLatin1(audio_.codec->codec->name);
        std::lock_guard lock(outputMutex_);
        output_ = AudioOutput::open(audio_.codec->sample_rate, kOutputChannels, clock_,
                                    [this] { startBuffering(); });
        if (output_)
            output_->setPaused(paused_);
    }
    info_.remoteAddress = dottedAddressOf(address_);
    post({.kind = Event::Kind::Prepared, .info = info_});
    if (hasVideo)
        videoThread_ = std::thread([this] { decodeVideo(); });
    if (output_)
        audioThread_ = std::thread([this] { decodeAudio(); });
    return true;
}

bool MediaEngine::openDecoder(Decoder& decoder, AVMediaType type) {
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(format_.get(), type, -1, -1, &codec, 0);
    if (stream < 0 || !codec)
        return false;
    CodecContext context(avcodec_alloc_context3(codec));
    avcodec_parameters_to_context(context.get(), format_->streams[stream]->codecpar);
    context->pkt_timebase = format_->streams[stream]->time_base;
    if (type == AVMEDIA_TYPE_VIDEO && options_.hardwareDecoding) {
        for (int index = 0; const AVCodecHWConfig* config = avcodec_get_hw_config(codec, index); ++index) {
            AVBufferRef* device = nullptr;
            if (!(config->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX) ||
                av_hwdevice_ctx_create(&device, config->device_type, nullptr, nullptr, 0) < 0)
                continue;
            context->hw_device_ctx = device;
            hardwareFormat_ = config->pix_fmt;
            context->opaque = reinterpret_cast<void*>(static_cast<intptr_t>(hardwareFormat_));
            context->get_format = &chooseFormat;
            break;
        }
    }
    if (avcodec_open2(context.get(), codec, nullptr) < 0)
        return false;
    decoder = {
        .stream = stream, .codec = std::move(context), .timeBase = format_->streams[stream]->time_base};
    return true;
}

void MediaEngine::read() {
    while (!closed_) {
        const double target = seekRequest_.exchange(NAN);
        if (!std::isnan(target))
            seekNow(target);
        if (ended_) {
            finishWhenDrained();
            continue;
        }
        Packet packet = makePacket();
        readStarted_ = steadyNanoseconds();
        const int result = av_read_frame(format_.get(), packet.get());
        if (closed_)
            return;
        if (result == AVERROR(EAGAIN))
            continue;
        if (result == AVERROR_EOF || (result < 0 && format_->pb && avio_feof(format_->pb) && !silent_)) {
            std::lock_guard lock(mutex_);
            ended_ = true;
            videoDrained_ = video_.stream < 0;
            audioDrained_ = !output_;
            buffering_ = false;
            if (output_)
                output_->setStarved(false);
            videoPackets_.push({.kind = PacketQueue::Item::Kind::End});
            audioPackets_.push({.kind = PacketQueue::Item::Kind::End});
            continue;
        }
        if (result < 0) {
            post(Event::Kind::Failed, silent_ ? "the server went silent" : errorText(result));
            return;
        }
        if (!route(std::move(packet)))
            return;
        if (info_.isLive)
            catchUpWhenBehind();
        endBufferingWhenFilled();
    }
}

bool MediaEngine::route(Packet packet) {
    const auto timeOfPacket = [&](const Decoder& decoder) -> std::optional<double> {
        const int64_t stamp = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        if (stamp == AV_NOPTS_VALUE)
            return std::nullopt;
        return static_cast<double>(stamp) * av_q2d(decoder.timeBase);
    };
    if (video_.stream < 0 && !closed_ &&
        format_->streams[packet->stream_index]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
        startLateVideo();
    if (packet->stream_index == video_.stream) {
        {
            std::lock_guard lock(mutex_);
            if (skipToKeyFrame_ && !(packet->flags & AV_PKT_FLAG_KEY)) {
                keepNewSetup(packet.get());
                return true;
            }
            if (skipToKeyFrame_)
                soundFrom_ = timeOfPacket(video_);
            skipToKeyFrame_ = false;
        }
        if (!pendingSetup_.isEmpty() &&
            !av_packet_get_side_data(packet.get(), AV_PKT_DATA_NEW_EXTRADATA, nullptr)) {
            auto* data = av_packet_new_side_data(packet.get(), AV_PKT_DATA_NEW_EXTRADATA,
                                                 static_cast<size_t>(pendingSetup_.size()));
            if (data)
                std::memcpy(data, pendingSetup_.constData(), static_cast<size_t>(pendingSetup_.size()));
        }
        pendingSetup_.clear();
        const std::optional<double> time = timeOfPacket(video_);
        return videoPackets_.push({.packet = std::move(packet), .time = time}) || closed_;
    }
    if (packet->stream_index == audio_.stream && output_) {
        const std::optional<double> time = timeOfPacket(audio_);
        if (isBeforeResumedPicture(time))
            return true;
        return audioPackets_.push({.packet = std::move(packet), .time = time}) || closed_;
    }
    return true;
}

bool MediaEngine::isBeforeResumedPicture(std::optional<double> time) {
    // After a catch-up the picture resumes at a key frame. Sound from before it would set the clock
    // back, and the picture would stand until the clock came up to it.
    if (video_.stream < 0)
        return false;
    {
        std::lock_guard lock(mutex_);
        if (skipToKeyFrame_)
            return true;
    }
    if (soundFrom_ && time && *time < *soundFrom_)
        return true;
    soundFrom_.reset();
    return false;
}

void MediaEngine::keepNewSetup(const AVPacket* packet) {
    // A dropped packet may carry the codec set-up of a picture that changed; the decoder needs it still.
    size_t size = 0;
    const uint8_t* data =
        packet ? av_packet_get_side_data(packet, AV_PKT_DATA_NEW_EXTRADATA, &size) : nullptr;
    if (data)
        pendingSetup_ = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void MediaEngine::startLateVideo() {
    // A live FLV stream may show its picture only after the probing, as an RTMP server does.
    Decoder decoder;
    if (!openDecoder(decoder, AVMEDIA_TYPE_VIDEO))
        return;
    {
        std::lock_guard lock(mutex_);
        video_ = std::move(decoder);
        showNextAtOnce_ = true;
    }
    videoThread_ = std::thread([this] { decodeVideo(); });
}

void MediaEngine::catchUpWhenBehind() {
    const double behind = output_ ? audioPackets_.bufferedSeconds() + output_->bufferedSeconds()
                                  : videoPackets_.bufferedSeconds();
    if (behind * 1000 <= static_cast<double>(options_.liveDelayLimit.count()))
        return;
    for (const PacketQueue::Item& dropped : videoPackets_.flush())
        keepNewSetup(dropped.packet.get());
    audioPackets_.flush();
    std::lock_guard lock(mutex_);
    if (output_)
        output_->flush();
    clock_.reset();
    skipToKeyFrame_ = true;
    showNextAtOnce_ = true;
    ++statistics_.catchUps;
}

void MediaEngine::endBufferingWhenFilled() {
    {
        std::lock_guard lock(mutex_);
        if (!buffering_)
            return;
        const double waiting = output_ ? audioPackets_.bufferedSeconds() + output_->bufferedSeconds()
                                       : videoPackets_.bufferedSeconds();
        if (waiting < kRefill)
            return;
        buffering_ = false;
        if (output_)
            output_->setStarved(false);
        else
            clock_.setRunning(!paused_);
    }
    post(Event::Kind::Playable);
}

void MediaEngine::startBuffering() {
    {
        std::lock_guard lock(mutex_);
        if (!started_ || ended_ || buffering_ || closed_)
            return;
        buffering_ = true;
        if (output_)
            output_->setStarved(true);
        else
            clock_.setRunning(false);
    }
    post(Event::Kind::Stalled);
}

void MediaEngine::seekNow(double target) {
    if (info_.isLive)
        return;
    const auto stamp = static_cast<int64_t>((target + startTime_) * AV_TIME_BASE);
    if (avformat_seek_file(format_.get(), -1, INT64_MIN, stamp, stamp, 0) < 0)
        return;
    videoPackets_.flush();
    audioPackets_.flush();
    {
        std::lock_guard lock(mutex_);
        if (output_)
            output_->flush();
        clock_.reset();
        ended_ = false;
        soundEnded_ = false;
        finishPosted_ = false;
        buffering_ = false;
        if (output_)
            output_->setStarved(false);
        showNextAtOnce_ = true;
        dropBefore_ = target + startTime_;
    }
    post(Event::Kind::Seeked);
}

void MediaEngine::finishWhenDrained() {
    std::unique_lock lock(mutex_);
    const bool drained = videoDrained_ && audioDrained_ && (!output_ || output_->isDrained());
    if (drained && !finishPosted_) {
        finishPosted_ = true;
        lock.unlock();
        post(Event::Kind::Finished);
        return;
    }
    // The sound device drains on its own thread, so its end is looked for now and then.
    changed_.wait_for(lock, std::chrono::milliseconds(20),
                      [&] { return closed_.load() || !std::isnan(seekRequest_.load()); });
}

void MediaEngine::teardown() {
    closed_ = true;
    videoPackets_.close();
    audioPackets_.close();
    {
        std::lock_guard lock(mutex_);
        if (output_)
            output_->close();
        changed_.notify_all();
    }
    if (videoThread_.joinable())
        videoThread_.join();
    if (audioThread_.joinable())
        audioThread_.join();
    std::lock_guard lock(outputMutex_);
    output_.reset();
}

// The picture's thread.

double MediaEngine::timeOf(const AVFrame* frame, const Decoder& decoder) const {
    const int64_t stamp =
        frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
    return stamp == AV_NOPTS_VALUE ? NAN : static_cast<double>(stamp) * av_q2d(decoder.timeBase);
}

void MediaEngine::decode(Decoder& decoder, PacketQueue& packets, std::chrono::milliseconds patience,
                         const Action& onStarving, const std::function<void(AVFrame*)>& use,
                         const Action& onFlush, bool& drained) {
    Frame frame = makeFrame();
    while (std::optional<PacketQueue::Item> item = packets.pop(patience, onStarving)) {
        const bool end = item->kind == PacketQueue::Item::Kind::End;
        if (item->kind == PacketQueue::Item::Kind::Flush) {
            avcodec_flush_buffers(decoder.codec.get());
            if (onFlush)
                onFlush();
            continue;
        }
        avcodec_send_packet(decoder.codec.get(), end ? nullptr : item->packet.get());
        while (!closed_ && avcodec_receive_frame(decoder.codec.get(), frame.get()) == 0) {
            use(frame.get());
            av_frame_unref(frame.get());
        }
        if (end) {
            // Ready for more after a seek.
            avcodec_flush_buffers(decoder.codec.get());
            std::lock_guard lock(mutex_);
            drained = true;
        }
    }
}

void MediaEngine::decodeVideo() {
    decode(
        video_, videoPackets_, kVideoPatience, [this] { startBuffering(); },
        [this](AVFrame* frame) {
            presentVideo(frame);
            if (!output_)
                endBufferingWhenFilled();
        },
        {}, videoDrained_);
}

void MediaEngine::presentVideo(AVFrame* frame) {
    const double time = timeOf(frame, video_);
    bool atOnce = false;
    {
        std::lock_guard lock(mutex_);
        if (dropBefore_ && !std::isnan(time) && time < *dropBefore_ - kLate)
            return;
        atOnce = showNextAtOnce_ || std::isnan(time);
        showNextAtOnce_ = false;
    }
    if (atOnce) {
        if (!output_ && !std::isnan(time))
            clock_.startFrom(time);
    } else if (!waitUntilDue(time)) {
        return;
    }
    if (QSize(frame->width, frame->height) != decodedSize_) {
        // Also for a picture that began late: its size is news too.
        decodedSize_ = QSize(frame->width, frame->height);
        post({.kind = Event::Kind::SizeChanged, .size = decodedSize_});
    }
    bool first = false;
    {
        std::lock_guard lock(mutex_);
        dropBefore_.reset();
        first = !started_;
        started_ = true;
        ++statistics_.framesShown;
        if (!std::isnan(time))
            shownTime_ = time;
    }
    publish(frame);
    if (first)
        post(Event::Kind::FirstFrame);
}

bool MediaEngine::waitUntilDue(double time) {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (closed_ || showNextAtOnce_)
            return false;
        if (output_ && ended_ && audioDrained_ && output_->isDrained() && !soundEnded_) {
            // The picture may last longer than the sound: the wall clock takes over.
            soundEnded_ = true;
            clock_.startFrom(time);
        }
        const std::optional<double> now = paused_ ? std::nullopt : clock_.now();
        if (now && std::abs(time - *now) > kJump) {
            // The timeline jumped, as a looping live stream does: follow the picture.
            if (!output_)
                clock_.startFrom(time);
            return true;
        }
        if (now && time <= *now) {
            const double late = *now - time;
            if (options_.dropFrames && late > kLate) {
                ++statistics_.framesDropped;
                return false;
            }
            statistics_.largestSyncError = std::max(statistics_.largestSyncError, late);
            return true;
        }
        const double wait = now ? std::min(time - *now, 0.05) : 0.01;
        changed_.wait_for(lock, std::chrono::duration<double>(wait));
    }
}

void MediaEngine::publish(AVFrame* frame) {
    if (!videoVisible_)
        return;
    Frame transferred;
    if (frame->format == hardwareFormat_ && hardwareFormat_ != AV_PIX_FMT_NONE) {
        transferred = makeFrame();
        if (av_hwframe_transfer_data(transferred.get(), frame, 0) < 0)
            return;
        frame = transferred.get();
    }
    QSize size = outputSize_.load();
    if (size.isEmpty())
        size = {frame->width, frame->height};
    scaler_.reset(sws_getCachedContext(scaler_.release(), frame->width, frame->height,
                                       static_cast<AVPixelFormat>(frame->format), size.width(), size.height(),
                                       AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler_)
        return;
    QImage image(size, QImage::Format_RGB32);
    uint8_t* planes[] = {image.bits()};
    const int strides[] = {static_cast<int>(image.bytesPerLine())};
    sws_scale(scaler_.get(), frame->data, frame->linesize, 0, frame->height, planes, strides);
    {
        std::lock_guard lock(frameMutex_);
        frame_ = std::move(image);
    }
    if (!framePending_.exchange(true))
        post(Event::Kind::Frame);
}

// The sound's thread.

void MediaEngine::decodeAudio() {
    decode(
        audio_, audioPackets_, kAudioPatience, {}, [this](AVFrame* frame) { playAudio(frame); },
        [this] { output_->flush(); }, audioDrained_);
}

void MediaEngine::playAudio(AVFrame* frame) {
    const double time = timeOf(frame, audio_);
    const double span = static_cast<double>(frame->nb_samples) / frame->sample_rate;
    bool first = false;
    {
        std::lock_guard lock(mutex_);
        if (dropBefore_ && !std::isnan(time) && time + span < *dropBefore_)
            return;
        if (!info_.hasVideo && video_.stream < 0) {
            // Without a picture, the first sound is what shows that the stream plays.
            dropBefore_.reset();
            first = !started_;
            started_ = true;
        }
    }
    if (first)
        post(Event::Kind::FirstFrame);
    const AudioOutput::Format out = output_->format();
    if (!resampler_ || resamplerInput_ != frame->format || resamplerRate_ != frame->sample_rate) {
        AVChannelLayout layout;
        av_channel_layout_default(&layout, out.channels);
        SwrContext* context = nullptr;
        swr_alloc_set_opts2(&context, &layout, AV_SAMPLE_FMT_S16, out.sampleRate, &frame->ch_layout,
                            static_cast<AVSampleFormat>(frame->format), frame->sample_rate, 0, nullptr);
        resampler_.reset(context);
        if (!context || swr_init(context) < 0) {
            resampler_.reset();
            return;
        }
        resamplerInput_ = static_cast<AVSampleFormat>(frame->format);
        resamplerRate_ = frame->sample_rate;
    }
    const int capacity = swr_get_out_samples(resampler_.get(), frame->nb_samples);
    QByteArray samples(static_cast<qsizetype>(capacity) * out.channels * 2, Qt::Uninitialized);
    auto* target = reinterpret_cast<uint8_t*>(samples.data());
    const int converted = swr_convert(resampler_.get(), &target, capacity,
                                      const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
    if (converted <= 0)
        return;
    samples.truncate(static_cast<qsizetype>(converted) * out.channels * 2);
    output_->write(std::move(samples), std::isnan(time) ? 0 : time);
    // The reader may have nothing more to read while what it left is enough to go on with.
    endBufferingWhenFilled();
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
