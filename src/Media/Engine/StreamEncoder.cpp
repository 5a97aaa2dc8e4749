#include "Media/Engine/StreamEncoder.h"

namespace rovane::media {
namespace {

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

}  // namespace

std::unique_ptr<StreamEncoder> StreamEncoder::open(PublisherShared& shared, StreamIndex stream) {
    CodecContext context =
        stream == kVideo ? openVideoEncoder(shared.settings) : openAudioEncoder(shared.settings);
    std::lock_guard lock(shared.mutex);
    if (!context) {
        shared.fail(AVERROR_ENCODER_NOT_FOUND);
        return nullptr;
    }
    (stream == kVideo ? shared.videoParameters : shared.audioParameters) = parametersOf(context.get());
    shared.changed.notify_all();
    return std::unique_ptr<StreamEncoder>(new StreamEncoder(shared, stream, std::move(context)));
}

void StreamEncoder::encode(AVFrame* frame, int64_t time) {
    frame->pts = time;
    if (avcodec_send_frame(context_.get(), frame) != 0)
        return;
    Packet packet = makePacket();
    while (avcodec_receive_packet(context_.get(), packet.get()) == 0) {
        shared_.handOver({std::move(packet), stream_, context_->time_base});
        packet = makePacket();
    }
}

}  // namespace rovane::media
