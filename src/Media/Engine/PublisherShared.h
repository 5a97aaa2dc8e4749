#pragma once

#include "Media/Engine/Libav.h"
#include "Media/Publishing.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace rovane::media {

enum StreamIndex { kVideo = 0, kAudio = 1 };

struct ParametersFreer {
    void operator()(AVCodecParameters* parameters) const { avcodec_parameters_free(&parameters); }
};
using Parameters = std::unique_ptr<AVCodecParameters, ParametersFreer>;

/// What an encoder made, in its own time base.
struct EncodedPacket {
    Packet packet;
    StreamIndex stream;
    AVRational timeBase;
};

/// What the publisher's threads and its owner share, all of it under `mutex`. The threads hold it, so
/// that closing returns at once and each thread ends by itself.
struct PublisherShared {
    using Steady = std::chrono::steady_clock;

    PublisherShared(const PublishSettings& chosen, Publisher::Sink events)
        : settings(chosen), sink(std::move(events)) {}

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

    Publisher::Sink sink;
    PublishState state = PublishState::Ready;
    PublishStatistics statistics;
    Steady::time_point startedAt;

    // What the encoders made, for the sender.
    std::deque<EncodedPacket> packets;
    Parameters videoParameters;
    Parameters audioParameters;
    bool wantsKeyFrame = true;

    // Each of these with the mutex held.
    void tell(PublisherEvent event) const;
    void setState(PublishState next);
    /// Tells the owner of an error that ends the work, and fails.
    void fail(int code);
    bool isCurrentStream(int number) const { return !closed && streaming && stream == number; }
    /// Drops what waits to be sent; the stream goes on from the next key frame.
    void restartFromKeyFrame();
    /// Counts a packet that reached the ingest.
    void countSent(StreamIndex stream);

    /// Takes the lock: hands an encoder's packet to the sender.
    void handOver(EncodedPacket packet);
};

}  // namespace rovane::media
