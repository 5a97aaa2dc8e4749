#include "Media/Engine/RtmpConnection.h"

extern "C" {
#include <librtmp/rtmp.h>
}

namespace rovane::media {
namespace {

/// FLV counts in milliseconds.
constexpr AVRational kFlvTimeBase{1, 1000};

}  // namespace

RtmpConnection::~RtmpConnection() {
    if (rtmp_) {
        RTMP_Close(rtmp_);
        RTMP_Free(rtmp_);
    }
}

bool RtmpConnection::open(const QByteArray& address, const PublishSettings& settings,
                          const AVCodecParameters* video, const AVCodecParameters* audio) {
    return connect(address, settings) && writeHeader(settings, video, audio);
}

bool RtmpConnection::connect(const QByteArray& address, const PublishSettings& settings) {
    // librtmp edits the address in place while it reads it.
    address_ = address;
    rtmp_ = RTMP_Alloc();
    RTMP_Init(rtmp_);
    if (!RTMP_SetupURL(rtmp_, address_.data()))
        return false;
    rtmp_->Link.timeout = int(settings.connectTimeout.count());
    RTMP_EnableWrite(rtmp_);
    return RTMP_Connect(rtmp_, nullptr) && RTMP_ConnectStream(rtmp_, 0);
}

bool RtmpConnection::writeHeader(const PublishSettings& settings, const AVCodecParameters* video,
                                 const AVCodecParameters* audio) {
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

bool RtmpConnection::send(EncodedPacket& encoded) {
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

/// The muxer writes into a buffer of its own for each step, and the whole tags go to the ingest.
bool RtmpConnection::writeThrough(const std::function<bool()>& write) {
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

}  // namespace rovane::media
