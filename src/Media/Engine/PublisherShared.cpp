#include "Media/Engine/PublisherShared.h"

namespace rovane::media {

void PublisherShared::tell(PublisherEvent event) const {
    if (!closed && sink)
        sink(std::move(event));
}

void PublisherShared::setState(PublishState next) {
    if (state == next)
        return;
    state = next;
    tell({.kind = PublisherEvent::Kind::State, .state = next});
}

void PublisherShared::fail(int code) {
    tell({.kind = PublisherEvent::Kind::Error, .code = code});
    setState(PublishState::Failed);
}

void PublisherShared::restartFromKeyFrame() {
    packets.clear();
    wantsKeyFrame = true;
}

void PublisherShared::countSent(StreamIndex sent) {
    ++(sent == kVideo ? statistics.framesSent : statistics.audioFramesSent);
    if (statistics.firstPacketAfter < std::chrono::milliseconds(0))
        statistics.firstPacketAfter =
            std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - startedAt);
}

void PublisherShared::handOver(EncodedPacket packet) {
    std::lock_guard lock(mutex);
    packets.push_back(std::move(packet));
    changed.notify_all();
}

}  // namespace rovane::media
