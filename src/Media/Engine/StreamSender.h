#pragma once

#include "Media/Engine/PublisherShared.h"

#include <optional>

namespace rovane::media {

class RtmpConnection;

/// The sending thread: waits for each start and sends that stream's packets until it is stopped, or until
/// the ingest has failed more often than the settings allow.
class StreamSender {
public:
    /// Until the publisher closes.
    static void run(const std::shared_ptr<PublisherShared>& shared);

private:
    using Lock = std::unique_lock<std::mutex>;

    explicit StreamSender(PublisherShared& shared) : shared_(shared) {}

    /// The number of the next start; nothing once the publisher has closed.
    std::optional<int> waitForStart(int sent);
    void send(int stream);
    bool connect(RtmpConnection& connection, Lock& lock);
    /// Until the connection fails or the stream is no longer the current one.
    void sendPackets(RtmpConnection& connection, int stream, Lock& lock);
    /// The next packet to send: from a key frame on, and none while the queue has grown too long.
    std::optional<EncodedPacket> nextPacket(bool& waitingForKey);

    PublisherShared& shared_;
};

}  // namespace rovane::media
