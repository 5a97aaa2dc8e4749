#include "Media/Engine/StreamDecoder.h"

#include <cmath>

namespace rovane::media {
namespace {

AVPixelFormat chooseFormat(AVCodecContext* codec, const AVPixelFormat* offered) {
    const auto wanted = static_cast<AVPixelFormat>(reinterpret_cast<intptr_t>(codec->opaque));
    for (const AVPixelFormat* format = offered; *format != AV_PIX_FMT_NONE; ++format) {
        if (*format == wanted)
            return *format;
    }
    return offered[0];
}

}  // namespace

std::optional<StreamDecoder> StreamDecoder::open(AVFormatContext* format, AVMediaType type, bool hardware) {
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(format, type, -1, -1, &codec, 0);
    if (stream < 0 || !codec)
        return std::nullopt;
    StreamDecoder decoder;
    decoder.codec_.reset(avcodec_alloc_context3(codec));
    avcodec_parameters_to_context(decoder.codec_.get(), format->streams[stream]->codecpar);
    decoder.codec_->pkt_timebase = format->streams[stream]->time_base;
    if (type == AVMEDIA_TYPE_VIDEO && hardware)
        decoder.useHardware(codec);
    if (avcodec_open2(decoder.codec_.get(), codec, nullptr) < 0)
        return std::nullopt;
    decoder.stream_ = stream;
    decoder.timeBase_ = format->streams[stream]->time_base;
    return decoder;
}

void StreamDecoder::useHardware(const AVCodec* codec) {
    for (int index = 0; const AVCodecHWConfig* config = avcodec_get_hw_config(codec, index); ++index) {
        AVBufferRef* device = nullptr;
        if (!(config->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX) ||
            av_hwdevice_ctx_create(&device, config->device_type, nullptr, nullptr, 0) < 0)
            continue;
        codec_->hw_device_ctx = device;
        hardwareFormat_ = config->pix_fmt;
        codec_->opaque = reinterpret_cast<void*>(static_cast<intptr_t>(hardwareFormat_));
        codec_->get_format = &chooseFormat;
        return;
    }
}

std::optional<double> StreamDecoder::timeOf(const AVPacket& packet) const {
    const int64_t stamp = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    if (stamp == AV_NOPTS_VALUE)
        return std::nullopt;
    return static_cast<double>(stamp) * av_q2d(timeBase_);
}

double StreamDecoder::timeOf(const AVFrame& frame) const {
    const int64_t stamp =
        frame.best_effort_timestamp != AV_NOPTS_VALUE ? frame.best_effort_timestamp : frame.pts;
    return stamp == AV_NOPTS_VALUE ? NAN : static_cast<double>(stamp) * av_q2d(timeBase_);
}

void StreamDecoder::decodeFrom(PacketQueue& packets, std::chrono::milliseconds patience,
                               const std::atomic<bool>& closed, const Handlers& handlers,
                               FirstPicture firstPicture) {
    Frame frame = makeFrame();
    // The picture that was decoded ahead, which the decoder gives out again in its turn.
    int64_t shownAhead = AV_NOPTS_VALUE;
    while (std::optional<PacketQueue::Item> item = packets.pop(patience, handlers.onStarving)) {
        const bool end = item->kind == PacketQueue::Item::Kind::End;
        if (item->kind == PacketQueue::Item::Kind::Flush) {
            avcodec_flush_buffers(codec_.get());
            shownAhead = AV_NOPTS_VALUE;
            if (handlers.onFlush)
                handlers.onFlush();
            continue;
        }
        const bool first = std::exchange(firstPicture, FirstPicture::InTurn) == FirstPicture::AtOnce;
        if (first && !end && (item->packet->flags & AV_PKT_FLAG_KEY) && mayHoldPictures())
            shownAhead = decodeAlone(*item->packet, frame.get(), handlers);
        avcodec_send_packet(codec_.get(), end ? nullptr : item->packet.get());
        while (!closed && avcodec_receive_frame(codec_.get(), frame.get()) == 0) {
            if (shownAhead == AV_NOPTS_VALUE || frame->pts != shownAhead)
                handlers.onFrame(frame.get());
            shownAhead = AV_NOPTS_VALUE;
            av_frame_unref(frame.get());
        }
        if (end) {
            // Ready for more after a seek.
            avcodec_flush_buffers(codec_.get());
            handlers.onEnd();
        }
    }
}

bool StreamDecoder::mayHoldPictures() const {
    // A stream opened from its first tags alone has not told its reorder delay yet.
    return codec_->has_b_frames > 0 || (codec_->codec->capabilities & AV_CODEC_CAP_DELAY);
}

int64_t StreamDecoder::decodeAlone(const AVPacket& packet, AVFrame* frame, const Handlers& handlers) {
    // A decoder that keeps pictures back for reordering gives out the key frame's only once the frames
    // after it have come, which a live stream sends at its pace. Drained after the key frame alone, it
    // gives that picture at once, and starts again from the key frame for the rest.
    int64_t shown = AV_NOPTS_VALUE;
    avcodec_send_packet(codec_.get(), &packet);
    avcodec_send_packet(codec_.get(), nullptr);
    while (avcodec_receive_frame(codec_.get(), frame) == 0) {
        if (shown == AV_NOPTS_VALUE)
            shown = frame->pts;
        handlers.onFrame(frame);
        av_frame_unref(frame);
    }
    avcodec_flush_buffers(codec_.get());
    return shown;
}

}  // namespace rovane::media
