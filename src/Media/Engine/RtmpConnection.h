#pragma once

#include "Media/Engine/PublisherShared.h"

#include <QByteArray>

#include <functional>
#include <optional>

struct RTMP;

namespace rovane::media {

/// One connection to the ingest: an FLV muxer whose tags go out through librtmp, one packet at a time.
class RtmpConnection {
public:
    RtmpConnection() = default;
    ~RtmpConnection();
    RtmpConnection(const RtmpConnection&) = delete;
    RtmpConnection& operator=(const RtmpConnection&) = delete;

    /// Connects, and sends the stream's header with the encoders' parameters.
    bool open(const QByteArray& address, const PublishSettings& settings, const AVCodecParameters* video,
              const AVCodecParameters* audio);
    bool send(EncodedPacket& encoded);

private:
    struct ContextFreer {
        void operator()(AVFormatContext* context) const { avformat_free_context(context); }
    };

    bool connect(const QByteArray& address, const PublishSettings& settings);
    bool writeHeader(const PublishSettings& settings, const AVCodecParameters* video,
                     const AVCodecParameters* audio);
    bool writeThrough(const std::function<bool()>& write);

    QByteArray address_;
    RTMP* rtmp_ = nullptr;
    std::optional<int64_t> firstTime_;
    std::unique_ptr<AVFormatContext, ContextFreer> muxer_;
};

}  // namespace rovane::media
