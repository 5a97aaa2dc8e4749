#include "Media/Engine/StreamSender.h"

#include "Media/Engine/RtmpConnection.h"

#include <pthread.h>

namespace rovane::media {
namespace {

/// More than this many seconds waiting to be sent means the ingest cannot keep up: the queue is emptied
/// and sending goes on from the next key frame.
constexpr int kQueueSeconds = 5;
/// AAC's frames of 1,024 samples come about 43 times a second at 44.1 kHz.
constexpr int kSoundPacketsASecond = 50;

Parameters copyOf(const AVCodecParameters* parameters) {
    Parameters copy(avcodec_parameters_alloc());
    avcodec_parameters_copy(copy.get(), parameters);
    return copy;
}

}  // namespace

void StreamSender::run(const std::shared_ptr<PublisherShared>& shared) {
    pthread_setname_np(pthread_self(), "publish-send");
    StreamSender sender(*shared);
    int sent = 0;
    while (const auto stream = sender.waitForStart(sent)) {
        sent = *stream;
        sender.send(sent);
    }
}

std::optional<int> StreamSender::waitForStart(int sent) {
    std::unique_lock lock(shared_.mutex);
    shared_.changed.wait(lock, [&] {
        return shared_.closed || (shared_.streaming && shared_.stream != sent && shared_.videoParameters &&
                                  shared_.audioParameters);
    });
    if (shared_.closed)
        return std::nullopt;
    return shared_.stream;
}

void StreamSender::send(int stream) {
    const PublishSettings& settings = shared_.settings;
    int failures = 0;
    Lock lock(shared_.mutex);
    while (shared_.isCurrentStream(stream)) {
        shared_.setState(PublishState::Connecting);
        RtmpConnection connection;
        if (connect(connection, lock) && shared_.isCurrentStream(stream)) {
            failures = 0;
            shared_.setState(PublishState::Publishing);
            sendPackets(connection, stream, lock);
        }
        if (!shared_.isCurrentStream(stream))
            return;
        if (++failures > settings.reconnectCount) {
            shared_.streaming = false;
            shared_.setState(PublishState::Failed);
            return;
        }
        ++shared_.statistics.reconnects;
        shared_.changed.wait_for(lock, settings.reconnectInterval,
                                 [&] { return !shared_.isCurrentStream(stream); });
    }
}

bool StreamSender::connect(RtmpConnection& connection, Lock& lock) {
    const QByteArray address = shared_.address;
    const Parameters video = copyOf(shared_.videoParameters.get());
    const Parameters audio = copyOf(shared_.audioParameters.get());
    lock.unlock();
    const bool connected = connection.open(address, shared_.settings, video.get(), audio.get());
    lock.lock();
    return connected;
}

void StreamSender::sendPackets(RtmpConnection& connection, int stream, Lock& lock) {
    // What was made while connecting is old by now: the stream begins with a fresh key frame.
    shared_.restartFromKeyFrame();
    bool waitingForKey = true;
    for (;;) {
        shared_.changed.wait(lock,
                             [&] { return !shared_.isCurrentStream(stream) || !shared_.packets.empty(); });
        if (!shared_.isCurrentStream(stream))
            return;
        std::optional<EncodedPacket> encoded = nextPacket(waitingForKey);
        if (!encoded)
            continue;
        lock.unlock();
        const bool sent = connection.send(*encoded);
        lock.lock();
        if (!sent)
            return;
        shared_.countSent(encoded->stream);
    }
}

std::optional<EncodedPacket> StreamSender::nextPacket(bool& waitingForKey) {
    if (int(shared_.packets.size()) > kQueueSeconds * (shared_.settings.frameRate + kSoundPacketsASecond)) {
        shared_.restartFromKeyFrame();
        waitingForKey = true;
        return std::nullopt;
    }
    EncodedPacket encoded = std::move(shared_.packets.front());
    shared_.packets.pop_front();
    const bool isKeyFrame = encoded.stream == kVideo && (encoded.packet->flags & AV_PKT_FLAG_KEY);
    if (waitingForKey && !isKeyFrame)
        return std::nullopt;
    waitingForKey = false;
    return encoded;
}

}  // namespace rovane::media
