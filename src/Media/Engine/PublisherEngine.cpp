#include "Media/Engine/PublisherEngine.h"

#include "Media/Engine/EngineThreads.h"
#include "Media/Engine/PublishSources.h"

extern "C" {
#include <libavutil/pixdesc.h>
#include <librtmp/log.h>
#include <librtmp/rtmp.h>
}

#include <QRect>

#include <array>
#include <cmath>
#include <csignal>

namespace rovane::media {
namespace {

using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

enum StreamIndex { kVideo = 0, kAudio = 1 };
/// More than this many seconds waiting to be sent means the ingest cannot keep up: the queue is emptied
/// and sending goes on from the next key frame.
constexpr int kQueueSeconds = 5;
/// The beauty filter lifts the shadows and brightens the skin a little.
constexpr double kBeautyLift = 0.12;
constexpr double kBeautyGamma = 0.9;
/// How long the sound thread rests while its source has nothing new.
constexpr auto kSoundPoll = 5ms;
/// FLV counts in milliseconds.
constexpr AVRational kFlvTimeBase{1, 1000};

struct ContextFreer {
    void operator()(AVFormatContext* context) const { avformat_free_context(context); }
};
using OutputContext = std::unique_ptr<AVFormatContext, ContextFreer>;
struct ParametersFreer {
    void operator()(AVCodecParameters* parameters) const { avcodec_parameters_free(&parameters); }
};
using Parameters = std::unique_ptr<AVCodecParameters, ParametersFreer>;

struct EncodedPacket {
    Packet packet;
    StreamIndex stream;
    AVRational timeBase;
};

}  // namespace

struct PublisherEngine::Shared {
    explicit Shared(const PublishSettings& chosen, Sink events) : settings(chosen), sink(std::move(events)) {}

    const PublishSettings settings;
    mutable std::mutex mutex;
    std::condition_variable changed;

    // What the owner asks for.
    bool closed = false;
    bool running = true;
    bool streaming = false;
    /// Counts the starts, so that each stream's threads see that a new one began.
    int stream = 0;
    QByteArray address;
    CameraPosition camera = CameraPosition::Front;
    bool beauty = true;
    double zoom = 1;
    QSize previewSize;

    Sink sink;
    PublishState state = PublishState::Ready;
    PublishStatistics statistics;
    Steady::time_point startedAt;

    // What the encoders made, for the sender.
    std::deque<EncodedPacket> packets;
    Parameters videoParameters;
    Parameters audioParameters;
    bool wantsKeyFrame = true;

    /// With the mutex held.
    void tell(PublisherEvent event) const {
        if (!closed && sink)
            sink(std::move(event));
    }
    void setState(PublishState next) {
        if (state == next)
            return;
        state = next;
        tell({.kind = PublisherEvent::Kind::State, .state = next});
    }
    bool isCurrentStream(int number) const { return !closed && streaming && stream == number; }
};

namespace {

using Shared = PublisherEngine::Shared;

CodecContext openVideoEncoder(const PublishSettings& settings) {
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec)
        return nullptr;
    CodecContext context(avcodec_alloc_context3(codec));
    const QSize size = settings.encodedSize();
    context->width = size.width();
    context->height = size.height();
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    context->time_base = {1, settings.frameRate};
    context->framerate = {settings.frameRate, 1};
    context->gop_size = settings.keyFrameInterval;
    context->max_b_frames = 0;
    // A constant rate: the phone's uplink is planned for it.
    context->bit_rate = settings.videoBitRate;
    context->rc_min_rate = settings.videoBitRate;
    context->rc_max_rate = settings.videoBitRate;
    context->rc_buffer_size = settings.videoBitRate;
    context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "preset", "veryfast", 0);
    av_dict_set(&options, "tune", "zerolatency", 0);
    av_dict_set(&options, "x264-params", "nal-hrd=cbr", 0);
    const int opened = avcodec_open2(context.get(), codec, &options);
    av_dict_free(&options);
    return opened < 0 ? nullptr : std::move(context);
}

CodecContext openAudioEncoder(const PublishSettings& settings) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec)
        return nullptr;
    CodecContext context(avcodec_alloc_context3(codec));
    context->sample_fmt = AV_SAMPLE_FMT_FLTP;
    context->sample_rate = settings.audioSampleRate;
    av_channel_layout_default(&context->ch_layout, settings.audioChannels);
    context->bit_rate = settings.audioBitRate;
    context->time_base = {1, settings.audioSampleRate};
    context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    return avcodec_open2(context.get(), codec, nullptr) < 0 ? nullptr : std::move(context);
}

Parameters parametersOf(const AVCodecContext* encoder) {
    Parameters parameters(avcodec_parameters_alloc());
    avcodec_parameters_from_context(parameters.get(), encoder);
    return parameters;
}

/// Hands what the encoder has ready to the sender.
void collect(Shared& shared, AVCodecContext* encoder, StreamIndex stream) {
    Packet packet = makePacket();
    while (avcodec_receive_packet(encoder, packet.get()) == 0) {
        std::lock_guard lock(shared.mutex);
        shared.packets.push_back({std::move(packet), stream, encoder->time_base});
        packet = makePacket();
        shared.changed.notify_all();
    }
}

/// The middle of the picture in the stream's shape, narrowed by the zoom.
QRect cropOf(QSize source, QSize target, double zoom) {
    const double aspect = double(target.width()) / target.height();
    double width = source.width();
    double height = source.height();
    if (width / height > aspect)
        width = height * aspect;
    else
        height = width / aspect;
    const int croppedWidth = int(width / zoom) & ~1;
    const int croppedHeight = int(height / zoom) & ~1;
    return {((source.width() - croppedWidth) / 2) & ~1, ((source.height() - croppedHeight) / 2) & ~1,
            croppedWidth, croppedHeight};
}

/// Where each plane of `source` begins inside `crop`.
std::array<const uint8_t*, 4> planesOf(const AVFrame* source, QRect crop) {
    const AVPixFmtDescriptor* format = av_pix_fmt_desc_get(AVPixelFormat(source->format));
    std::array<const uint8_t*, 4> planes{};
    for (int plane = 0; plane < 4 && source->data[plane]; ++plane) {
        int step = 1;
        for (int component = 0; component < format->nb_components; ++component) {
            if (format->comp[component].plane == plane)
                step = format->comp[component].step;
        }
        const bool chroma = plane == 1 || plane == 2;
        const int x = chroma ? crop.x() >> format->log2_chroma_w : crop.x();
        const int y = chroma ? crop.y() >> format->log2_chroma_h : crop.y();
        planes[size_t(plane)] = source->data[plane] + ptrdiff_t(y) * source->linesize[plane] + x * step;
    }
    return planes;
}

/// The picture thread's own tools: the scalers, the beauty filter's table and the encoder.
class PictureWork {
public:
    PictureWork(Shared& shared, CodecContext encoder)
        : shared_(shared), size_(shared.settings.encodedSize()), encoder_(std::move(encoder)) {
        for (int level = 0; level < 256; ++level) {
            const double lifted = std::pow(level / 255.0, kBeautyGamma);
            beauty_[size_t(level)] = uint8_t(std::lround(255 * (lifted + (1 - lifted) * kBeautyLift)));
        }
    }

    /// The picture in the stream's size and format, with the beauty filter when it is on.
    Frame scale(const AVFrame* source, double zoom, bool beauty) {
        const QRect crop = cropOf({source->width, source->height}, size_, zoom);
        scaler_ = sws_getCachedContext(scaler_, crop.width(), crop.height(), AVPixelFormat(source->format),
                                       size_.width(), size_.height(), AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                       nullptr, nullptr, nullptr);
        Frame frame = makeFrame();
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = size_.width();
        frame->height = size_.height();
        if (!scaler_ || av_frame_get_buffer(frame.get(), 0) < 0)
            return nullptr;
        const auto planes = planesOf(source, crop);
        sws_scale(scaler_, planes.data(), source->linesize, 0, crop.height(), frame->data, frame->linesize);
        if (beauty) {
            for (int row = 0; row < frame->height; ++row) {
                uint8_t* line = frame->data[0] + ptrdiff_t(row) * frame->linesize[0];
                for (int column = 0; column < frame->width; ++column)
                    line[column] = beauty_[line[column]];
            }
        }
        return frame;
    }

    QImage preview(const AVFrame* frame, QSize size) {
        if (size.isEmpty())
            size = size_;
        previewScaler_ = sws_getCachedContext(previewScaler_, frame->width, frame->height, AV_PIX_FMT_YUV420P,
                                              size.width(), size.height(), AV_PIX_FMT_BGRA, SWS_BILINEAR,
                                              nullptr, nullptr, nullptr);
        QImage image(size, QImage::Format_RGB32);
        uint8_t* target[] = {image.bits()};
        const int targetStride[] = {int(image.bytesPerLine())};
        if (previewScaler_)
            sws_scale(previewScaler_, frame->data, frame->linesize, 0, frame->height, target, targetStride);
        return image;
    }

    void encode(AVFrame* frame, int64_t time, bool keyFrame) {
        frame->pts = time;
        frame->pict_type = keyFrame ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
        if (avcodec_send_frame(encoder_.get(), frame) == 0)
            collect(shared_, encoder_.get(), kVideo);
    }

    ~PictureWork() {
        sws_freeContext(scaler_);
        sws_freeContext(previewScaler_);
    }

private:
    Shared& shared_;
    QSize size_;
    CodecContext encoder_;
    SwsContext* scaler_ = nullptr;
    SwsContext* previewScaler_ = nullptr;
    std::array<uint8_t, 256> beauty_{};
};

/// Takes a picture at every frame's time, shows it and, while a stream runs, encodes it. A frame whose time
/// has passed before the last one was done is skipped, so that the stream's times stay those of the clock.
void capturePictures(const std::shared_ptr<Shared>& shared) {
    const PublishSettings& settings = shared->settings;
    CodecContext encoder = openVideoEncoder(settings);
    {
        std::lock_guard lock(shared->mutex);
        if (!encoder) {
            shared->tell({.kind = PublisherEvent::Kind::Error, .code = AVERROR_ENCODER_NOT_FOUND});
            shared->setState(PublishState::Failed);
            return;
        }
        shared->videoParameters = parametersOf(encoder.get());
        shared->changed.notify_all();
    }
    PictureWork work(*shared, std::move(encoder));
    const auto frameTime = std::chrono::duration_cast<Steady::duration>(1s) / settings.frameRate;
    std::unique_ptr<PictureSource> source;
    std::optional<CameraPosition> sourceCamera;
    Steady::time_point epoch;
    int64_t slot = 0;
    int stream = 0;
    int64_t streamStartSlot = -1;
    for (;;) {
        std::unique_lock lock(shared->mutex);
        shared->changed.wait(lock, [&] { return shared->closed || shared->running; });
        if (shared->closed)
            return;
        const CameraPosition camera = shared->camera;
        const bool beauty = shared->beauty;
        const double zoom = shared->zoom;
        const QSize previewSize = shared->previewSize;
        const bool streaming = shared->streaming;
        if (streaming && shared->stream != stream) {
            stream = shared->stream;
            streamStartSlot = -1;
        }
        bool keyFrame = std::exchange(shared->wantsKeyFrame, false);
        lock.unlock();

        if (!source || sourceCamera != camera) {
            source = openPictureSource(camera, settings);
            sourceCamera = camera;
            epoch = Steady::now();
            slot = 0;
            std::lock_guard stats(shared->mutex);
            shared->statistics.cameraCapture = source->isCamera();
        }
        std::this_thread::sleep_until(epoch + slot * frameTime);
        const AVFrame* picture = source->next();
        if (!picture) {
            // The camera went away: the stream cannot go on with it.
            std::lock_guard failing(shared->mutex);
            shared->streaming = false;
            shared->running = false;
            shared->tell({.kind = PublisherEvent::Kind::Error, .code = AVERROR(ENODEV)});
            shared->setState(PublishState::Failed);
            source.reset();
            continue;
        }
        Frame frame = work.scale(picture, zoom, beauty);
        if (!frame)
            continue;
        {
            std::lock_guard showing(shared->mutex);
            ++shared->statistics.framesCaptured;
            shared->tell(
                {.kind = PublisherEvent::Kind::Preview, .preview = work.preview(frame.get(), previewSize)});
        }
        if (streaming) {
            if (streamStartSlot < 0) {
                streamStartSlot = slot;
                keyFrame = true;
            }
            work.encode(frame.get(), slot - streamStartSlot, keyFrame);
        }
        const int64_t late = (Steady::now() - epoch) / frameTime;
        slot = std::max(slot + 1, late);
    }
}

/// Takes the sound a frame at a time and, while a stream runs, encodes it.
void captureSound(const std::shared_ptr<Shared>& shared) {
    const PublishSettings& settings = shared->settings;
    CodecContext encoder = openAudioEncoder(settings);
    {
        std::lock_guard lock(shared->mutex);
        if (!encoder) {
            shared->tell({.kind = PublisherEvent::Kind::Error, .code = AVERROR_ENCODER_NOT_FOUND});
            shared->setState(PublishState::Failed);
            return;
        }
        shared->audioParameters = parametersOf(encoder.get());
        shared->changed.notify_all();
    }
    Frame frame = makeFrame();
    frame->format = AV_SAMPLE_FMT_FLTP;
    frame->nb_samples = encoder->frame_size;
    frame->sample_rate = settings.audioSampleRate;
    av_channel_layout_copy(&frame->ch_layout, &encoder->ch_layout);
    std::unique_ptr<SoundSource> source;
    int stream = 0;
    int64_t samples = 0;
    for (;;) {
        std::unique_lock lock(shared->mutex);
        if (!shared->running)
            source.reset();
        shared->changed.wait(lock, [&] { return shared->closed || shared->running; });
        if (shared->closed)
            return;
        const bool streaming = shared->streaming;
        if (streaming && shared->stream != stream) {
            stream = shared->stream;
            samples = 0;
        }
        lock.unlock();

        if (!source) {
            source = openSoundSource(settings);
            std::lock_guard stats(shared->mutex);
            shared->statistics.microphoneCapture = source->isMicrophone();
        }
        if (av_frame_make_writable(frame.get()) < 0 && av_frame_get_buffer(frame.get(), 0) < 0)
            return;
        if (!frame->data[0] && av_frame_get_buffer(frame.get(), 0) < 0)
            return;
        if (!source->read(frame.get())) {
            std::this_thread::sleep_for(kSoundPoll);
            continue;
        }
        if (streaming) {
            frame->pts = samples;
            samples += frame->nb_samples;
            if (avcodec_send_frame(encoder.get(), frame.get()) == 0)
                collect(*shared, encoder.get(), kAudio);
        }
    }
}

/// One connection to the ingest: an FLV muxer whose tags go out through librtmp, one packet at a time.
class RtmpConnection {
public:
    ~RtmpConnection() {
        if (rtmp_) {
            RTMP_Close(rtmp_);
            RTMP_Free(rtmp_);
        }
    }

    bool open(const QByteArray& address, const PublishSettings& settings, const AVCodecParameters* video,
              const AVCodecParameters* audio) {
        // librtmp edits the address in place while it reads it.
        address_ = address;
        rtmp_ = RTMP_Alloc();
        RTMP_Init(rtmp_);
        if (!RTMP_SetupURL(rtmp_, address_.data()))
            return false;
        rtmp_->Link.timeout = int(settings.connectTimeout.count());
        RTMP_EnableWrite(rtmp_);
        if (!RTMP_Connect(rtmp_, nullptr) || !RTMP_ConnectStream(rtmp_, 0))
            return false;
        AVFormatContext* context = nullptr;
        if (avformat_alloc_output_context2(&context, nullptr, "flv", nullptr) < 0)
            return false;
        muxer_.reset(context);
        for (const AVCodecParameters* parameters : {video, audio}) {
            AVStream* stream = avformat_new_stream(context, nullptr);
            avcodec_parameters_copy(stream->codecpar, parameters);
            stream->time_base = kFlvTimeBase;
        }
        context->streams[kVideo]->avg_frame_rate = {settings.frameRate, 1};
        AVDictionary* options = nullptr;
        // Nothing can be written back into a stream that has gone out.
        av_dict_set(&options, "flvflags", "no_duration_filesize", 0);
        const bool written = writeThrough([&] { return avformat_write_header(context, &options) >= 0; });
        av_dict_free(&options);
        return written;
    }

    bool send(EncodedPacket& encoded) {
        AVPacket* packet = encoded.packet.get();
        packet->stream_index = encoded.stream;
        av_packet_rescale_ts(packet, encoded.timeBase, kFlvTimeBase);
        packet->time_base = kFlvTimeBase;
        // The muxer counts from the first packet's time; sound from just before the key frame has no place.
        if (!firstTime_)
            firstTime_ = packet->dts;
        else if (packet->dts < *firstTime_)
            return true;
        return writeThrough([&] { return av_write_frame(muxer_.get(), packet) >= 0; });
    }

private:
    /// The muxer writes into a buffer of its own for each step, and the whole tags go to the ingest.
    bool writeThrough(const std::function<bool()>& write) {
        if (avio_open_dyn_buf(&muxer_->pb) < 0)
            return false;
        const bool muxed = write();
        uint8_t* bytes = nullptr;
        const int size = avio_close_dyn_buf(muxer_->pb, &bytes);
        muxer_->pb = nullptr;
        const bool sent =
            muxed && (size == 0 || RTMP_Write(rtmp_, reinterpret_cast<const char*>(bytes), size) > 0);
        av_free(bytes);
        return sent;
    }

    QByteArray address_;
    RTMP* rtmp_ = nullptr;
    std::optional<int64_t> firstTime_;
    OutputContext muxer_;
};

/// Sends one stream's packets until it is stopped, or until the ingest fails once more than the settings
/// allow.
void sendStream(const std::shared_ptr<Shared>& shared, int stream) {
    const PublishSettings& settings = shared->settings;
    int failures = 0;
    for (;;) {
        std::unique_lock lock(shared->mutex);
        if (!shared->isCurrentStream(stream))
            return;
        shared->setState(PublishState::Connecting);
        const QByteArray address = shared->address;
        Parameters video(avcodec_parameters_alloc());
        Parameters audio(avcodec_parameters_alloc());
        avcodec_parameters_copy(video.get(), shared->videoParameters.get());
        avcodec_parameters_copy(audio.get(), shared->audioParameters.get());
        lock.unlock();

        RtmpConnection connection;
        bool connected = connection.open(address, settings, video.get(), audio.get());
        lock.lock();
        if (connected && shared->isCurrentStream(stream)) {
            failures = 0;
            shared->setState(PublishState::Publishing);
            // What was made while connecting is old by now: the stream begins with a fresh key frame.
            shared->packets.clear();
            shared->wantsKeyFrame = true;
            bool waitingForKey = true;
            while (connected) {
                shared->changed.wait(
                    lock, [&] { return !shared->isCurrentStream(stream) || !shared->packets.empty(); });
                if (!shared->isCurrentStream(stream))
                    return;
                if (int(shared->packets.size()) > kQueueSeconds * (settings.frameRate + 50)) {
                    shared->packets.clear();
                    shared->wantsKeyFrame = true;
                    waitingForKey = true;
                    continue;
                }
                EncodedPacket encoded = std::move(shared->packets.front());
                shared->packets.pop_front();
                const bool isVideo = encoded.stream == kVideo;
                if (waitingForKey && !(isVideo && (encoded.packet->flags & AV_PKT_FLAG_KEY)))
                    continue;
                waitingForKey = false;
                lock.unlock();
                connected = connection.send(encoded);
                lock.lock();
                if (!connected)
                    break;
                PublishStatistics& statistics = shared->statistics;
                ++(isVideo ? statistics.framesSent : statistics.audioFramesSent);
                if (statistics.firstPacketAfter < 0ms)
                    statistics.firstPacketAfter = std::chrono::duration_cast<std::chrono::milliseconds>(
                        Steady::now() - shared->startedAt);
            }
        }
        if (!shared->isCurrentStream(stream))
            return;
        if (++failures > settings.reconnectCount) {
            shared->streaming = false;
            shared->setState(PublishState::Failed);
            return;
        }
        ++shared->statistics.reconnects;
        shared->changed.wait_for(lock, settings.reconnectInterval,
                                 [&] { return !shared->isCurrentStream(stream); });
    }
}

/// Waits for each start, and sends that stream.
void sendStreams(const std::shared_ptr<Shared>& shared) {
    int sent = 0;
    for (;;) {
        std::unique_lock lock(shared->mutex);
        shared->changed.wait(lock, [&] {
            return shared->closed || (shared->streaming && shared->stream != sent &&
                                      shared->videoParameters && shared->audioParameters);
        });
        if (shared->closed)
            return;
        sent = shared->stream;
        lock.unlock();
        sendStream(shared, sent);
    }
}

}  // namespace

std::shared_ptr<Publisher> PublisherEngine::publish(const PublishSettings& settings, Sink sink) {
    static std::once_flag quieting;
    std::call_once(quieting, [] {
        // librtmp would print the addresses it connects to, which carry the stream's key.
        RTMP_LogSetLevel(RTMP_LOGCRIT);
        av_log_set_level(AV_LOG_FATAL);
        // A write to an ingest that hung up must fail, not end the program.
        std::signal(SIGPIPE, SIG_IGN);
    });
    auto shared = std::make_shared<Shared>(settings, std::move(sink));
    EngineThreads& threads = EngineThreads::shared();
    threads.launch([shared] { capturePictures(shared); });
    threads.launch([shared] { captureSound(shared); });
    threads.launch([shared] { sendStreams(shared); });
    return std::shared_ptr<Publisher>(new PublisherEngine(std::move(shared)));
}

PublisherEngine::~PublisherEngine() {
    close();
}

void PublisherEngine::start(const QString& address) {
    std::lock_guard lock(shared_->mutex);
    if (shared_->closed)
        return;
    shared_->address = address.toUtf8();
    shared_->running = true;
    shared_->streaming = true;
    ++shared_->stream;
    shared_->packets.clear();
    shared_->wantsKeyFrame = true;
    shared_->startedAt = Steady::now();
    shared_->statistics.firstPacketAfter = std::chrono::milliseconds(-1);
    shared_->setState(PublishState::Connecting);
    shared_->changed.notify_all();
}

void PublisherEngine::stop() {
    std::lock_guard lock(shared_->mutex);
    if (shared_->closed)
        return;
    shared_->streaming = false;
    shared_->running = false;
    shared_->packets.clear();
    shared_->setState(PublishState::Stopped);
    shared_->changed.notify_all();
}

void PublisherEngine::close() {
    std::lock_guard lock(shared_->mutex);
    shared_->closed = true;
    shared_->sink = nullptr;
    shared_->packets.clear();
    shared_->changed.notify_all();
}

void PublisherEngine::setRunning(bool running) {
    std::lock_guard lock(shared_->mutex);
    shared_->running = running;
    shared_->changed.notify_all();
}

void PublisherEngine::setBeautyFace(bool on) {
    std::lock_guard lock(shared_->mutex);
    shared_->beauty = on;
}

void PublisherEngine::setZoomScale(double scale) {
    std::lock_guard lock(shared_->mutex);
    shared_->zoom = std::clamp(scale, 1.0, 3.0);
}

void PublisherEngine::setCamera(CameraPosition camera) {
    std::lock_guard lock(shared_->mutex);
    shared_->camera = camera;
}

void PublisherEngine::setPreviewSize(QSize size) {
    std::lock_guard lock(shared_->mutex);
    shared_->previewSize = size;
}

PublishStatistics PublisherEngine::statistics() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->statistics;
}

}  // namespace rovane::media
