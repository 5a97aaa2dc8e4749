#include "Media/Engine/PacketRouter.h"

#include <cstring>

namespace rovane::media {

PacketRouter::PacketRouter(Route video, Route audio, const std::atomic<bool>& closed,
                           std::function<bool()> playsSound, std::function<void()> startLateVideo)
    : video_(video),
      audio_(audio),
      closed_(closed),
      playsSound_(std::move(playsSound)),
      startLateVideo_(std::move(startLateVideo)) {}

bool PacketRouter::route(Packet packet, AVMediaType type) {
    if (!video_.decoder.isOpen() && !closed_ && type == AVMEDIA_TYPE_VIDEO)
        startLateVideo_();
    if (packet->stream_index == video_.decoder.stream())
        return routeVideo(std::move(packet));
    if (packet->stream_index == audio_.decoder.stream() && playsSound_()) {
        const std::optional<double> time = audio_.decoder.timeOf(*packet);
        if (isBeforeResumedPicture(time))
            return true;
        return audio_.packets.push({.packet = std::move(packet), .time = time}) || closed_;
    }
    return true;
}

void PacketRouter::skipToKeyFrame(const std::deque<PacketQueue::Item>& dropped) {
    for (const PacketQueue::Item& item : dropped)
        keepNewSetup(item.packet.get());
    skipToKeyFrame_ = true;
}

bool PacketRouter::routeVideo(Packet packet) {
    if (skipToKeyFrame_ && !(packet->flags & AV_PKT_FLAG_KEY)) {
        keepNewSetup(packet.get());
        return true;
    }
    if (skipToKeyFrame_)
        soundFrom_ = video_.decoder.timeOf(*packet);
    skipToKeyFrame_ = false;
    handOverSetup(packet.get());
    const std::optional<double> time = video_.decoder.timeOf(*packet);
    return video_.packets.push({.packet = std::move(packet), .time = time}) || closed_;
}

void PacketRouter::handOverSetup(AVPacket* packet) {
    if (!pendingSetup_.isEmpty() && !av_packet_get_side_data(packet, AV_PKT_DATA_NEW_EXTRADATA, nullptr)) {
        const auto size = static_cast<size_t>(pendingSetup_.size());
        if (uint8_t* data = av_packet_new_side_data(packet, AV_PKT_DATA_NEW_EXTRADATA, size))
            std::memcpy(data, pendingSetup_.constData(), size);
    }
    pendingSetup_.clear();
}

bool PacketRouter::isBeforeResumedPicture(std::optional<double> time) {
    // After a catch-up the picture resumes at a key frame. Sound from before it would set the clock
    // back, and the picture would stand until the clock came up to it.
    if (!video_.decoder.isOpen())
        return false;
    if (skipToKeyFrame_)
        return true;
    if (soundFrom_ && time && *time < *soundFrom_)
        return true;
    soundFrom_.reset();
    return false;
}

void PacketRouter::keepNewSetup(const AVPacket* packet) {
    // A dropped packet may carry the codec set-up of a picture that changed; the decoder needs it still.
    size_t size = 0;
    const uint8_t* data =
        packet ? av_packet_get_side_data(packet, AV_PKT_DATA_NEW_EXTRADATA, &size) : nullptr;
    if (data)
        pendingSetup_ = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

}  // namespace rovane::media
