#pragma once

#include "Media/Engine/PublisherShared.h"

namespace rovane::media {

/// One of the stream's two encoders, x264 for the pictures and AAC for the sound, whose packets go to the
/// sender.
class StreamEncoder {
public:
    /// Opens the encoder of `stream` and hands its parameters to the sender. Null when there is none; the
    /// publisher has then failed.
    static std::unique_ptr<StreamEncoder> open(PublisherShared& shared, StreamIndex stream);

    const AVCodecContext* context() const { return context_.get(); }
    /// Encodes `frame` at `time`, in the encoder's time base, and hands over what is ready.
    void encode(AVFrame* frame, int64_t time);

private:
    StreamEncoder(PublisherShared& shared, StreamIndex stream, CodecContext context)
        : shared_(shared), stream_(stream), context_(std::move(context)) {}

    PublisherShared& shared_;
    StreamIndex stream_;
    CodecContext context_;
};

}  // namespace rovane::media
