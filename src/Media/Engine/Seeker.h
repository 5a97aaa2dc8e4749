#pragma once

#include "Media/Engine/EngineState.h"
#include "Media/Engine/StreamReader.h"

#include <atomic>
#include <cmath>

namespace rovane::media {

/// Takes a seek that the player asks for to the reader, which carries it out between two packets; a
/// recording's reader breaks off a read that waits for it.
class Seeker {
public:
    Seeker(EngineParts parts, StreamReader& reader) : parts_(parts), reader_(reader) {}

    /// Any thread.
    void request(double seconds);
    bool isRequested() const { return !std::isnan(request_.load()); }
    /// The reader's thread. A live stream stays where it is. True when the reader moved.
    bool seekIfRequested(bool live);

private:
    bool seekTo(double target);

    EngineParts parts_;
    StreamReader& reader_;
    std::atomic<double> request_ = NAN;
};

}  // namespace rovane::media
