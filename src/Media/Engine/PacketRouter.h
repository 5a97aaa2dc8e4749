#pragma once

#include "Media/Engine/PacketQueue.h"
#include "Media/Engine/StreamDecoder.h"

#include <QByteArray>

#include <atomic>
#include <deque>
#include <functional>
#include <optional>

namespace rovane::media {

/// Hands each packet that the reader read to the decoder of its stream. After a catch-up it holds the
/// picture back until a key frame, and the sound until the picture's time. Reader only.
class PacketRouter {
public:
    struct Route {
        const StreamDecoder& decoder;
        PacketQueue& packets;
    };

    /// `playsSound` tells whether a device takes the sound; `startLateVideo` opens the picture's decoder
    /// when its first packet comes after the analysis.
    PacketRouter(Route video, Route audio, const std::atomic<bool>& closed, std::function<bool()> playsSound,
                 std::function<void()> startLateVideo);

    /// False when a queue closed before it took the packet, unless the engine was closed.
    bool route(Packet packet, AVMediaType type);
    /// The picture resumes at the next key frame; `dropped` were flushed from the picture's queue.
    void skipToKeyFrame(const std::deque<PacketQueue::Item>& dropped);

private:
    bool routeVideo(Packet packet);
    void handOverSetup(AVPacket* packet);
    bool isBeforeResumedPicture(std::optional<double> time);
    void keepNewSetup(const AVPacket* packet);

    Route video_;
    Route audio_;
    const std::atomic<bool>& closed_;
    std::function<bool()> playsSound_;
    std::function<void()> startLateVideo_;
    bool skipToKeyFrame_ = false;
    /// The latest codec set-up among dropped packets, for the next picture packet.
    QByteArray pendingSetup_;
    /// The time of the key frame that the picture resumes at after a catch-up.
    std::optional<double> soundFrom_;
};

}  // namespace rovane::media
