#pragma once

#include "Media/Engine/PublishSources.h"
#include "Media/Engine/PublisherShared.h"
#include "Media/Engine/StreamEncoder.h"

#include <optional>

namespace rovane::media {

/// The sound thread: takes the sound a frame at a time and, while a stream runs, encodes it.
class SoundCapture {
public:
    /// Until the publisher closes.
    static void run(const std::shared_ptr<PublisherShared>& shared);

private:
    SoundCapture(PublisherShared& shared, std::unique_ptr<StreamEncoder> encoder);

    /// Whether a stream runs; nothing once the publisher has closed.
    std::optional<bool> waitForRequest();
    bool takeSound(bool streaming);

    PublisherShared& shared_;
    std::unique_ptr<StreamEncoder> encoder_;
    Frame frame_;
    std::unique_ptr<SoundSource> source_;
    /// The start that the encoded sound belongs to, and how much of it was encoded.
    int stream_ = 0;
    int64_t samples_ = 0;
};

}  // namespace rovane::media
