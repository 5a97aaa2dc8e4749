#pragma once

#include "Media/Engine/Libav.h"
#include "Media/Engine/PacketQueue.h"

#include <atomic>
#include <functional>
#include <optional>

namespace rovane::media {

/// The decoder of one of the stream's picture or sound streams.
class StreamDecoder {
public:
    /// What the decoding loop tells of what it found.
    struct Handlers {
        /// No packet came within the loop's patience.
        std::function<void()> onStarving;
        std::function<void(AVFrame*)> onFrame;
        /// The packets before were dropped, and so was what the decoder held.
        std::function<void()> onFlush;
        /// Every packet up to the stream's end is decoded.
        std::function<void()> onEnd;
    };

    /// Whether the first picture may come ahead of the decoder's reorder delay.
    enum class FirstPicture { InTurn, AtOnce };

    /// The best stream of the kind that a decoder opens for; hardware decoding tried first when asked.
    static std::optional<StreamDecoder> open(AVFormatContext* format, AVMediaType type, bool hardware);

    StreamDecoder() = default;

    bool isOpen() const { return stream_ >= 0; }
    int stream() const { return stream_; }
    const AVCodecContext& codec() const { return *codec_; }
    /// The format of pictures that the hardware decodes into, or none.
    AVPixelFormat hardwareFormat() const { return hardwareFormat_; }

    /// In seconds; nothing, or NaN for a frame, when the stream gave no time.
    std::optional<double> timeOf(const AVPacket& packet) const;
    double timeOf(const AVFrame& frame) const;

    /// Decodes what comes from `packets` until the queue closes, or `closed` is set. A first packet that is
    /// a key frame may give out its picture at once.
    void decodeFrom(PacketQueue& packets, std::chrono::milliseconds patience, const std::atomic<bool>& closed,
                    const Handlers& handlers, FirstPicture firstPicture = FirstPicture::InTurn);

private:
    void useHardware(const AVCodec* codec);
    /// Whether the decoder may keep pictures back to reorder them.
    bool mayHoldPictures() const;
    /// Decodes the key frame alone and hands its picture over; that picture's stamp, if it has one.
    int64_t decodeAlone(const AVPacket& packet, AVFrame* frame, const Handlers& handlers);

    int stream_ = -1;
    CodecContext codec_;
    AVRational timeBase_{};
    AVPixelFormat hardwareFormat_ = AV_PIX_FMT_NONE;
};

}  // namespace rovane::media
