#pragma once

#include "Media/Engine.h"
#include "Media/Engine/AudioOutput.h"
#include "Media/Engine/PacketQueue.h"
#include "Media/Engine/PlaybackClock.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace rovane::media {

/// What the reader, the decoders and the sound device's thread share about one stream. The plain fields
/// are under `mutex`, and `changed` wakes whoever waits for them.
struct EngineState {
    explicit EngineState(bool startPaused) : paused(startPaused) {}

    void wake() {
        std::lock_guard lock(mutex);
        changed.notify_all();
    }

    std::atomic<bool> closed = false;
    std::atomic<bool> paused;

    mutable std::mutex mutex;
    std::condition_variable changed;
    /// A picture stream has a decoder, from the start or since its first packet came late.
    bool hasPicture = false;
    bool ended = false;
    bool soundEnded = false;
    bool videoDrained = false;
    bool audioDrained = false;
    bool finishPosted = false;
    bool started = false;
    bool buffering = false;
    bool showNextAtOnce = true;
    /// A flush is on its way to that decoder: what it gives out until it takes the flush came before.
    bool videoFlushing = false;
    bool audioFlushing = false;
    /// Pictures and sound before this stream time are left out, after a seek.
    std::optional<double> dropBefore;
    /// The time of the latest picture shown.
    std::optional<double> shownTime;
    MediaStatistics statistics;
};

/// Hands events to the player until it closes the engine.
class EngineEvents {
public:
    explicit EngineEvents(Engine::Sink sink) : sink_(std::move(sink)) {}

    void post(EngineEvent event) {
        std::lock_guard lock(mutex_);
        if (sink_)
            sink_(std::move(event));
    }
    void post(EngineEvent::Kind kind, QString message = {}) {
        post({.kind = kind, .message = std::move(message)});
    }
    void stop() {
        std::lock_guard lock(mutex_);
        sink_ = nullptr;
    }

private:
    std::mutex mutex_;
    Engine::Sink sink_;
};

/// What lies between the reader and the sound device, which several of the engine's parts act on. The
/// device is absent for a stream without sound, or when none would open.
struct EngineParts {
    EngineState& state;
    EngineEvents& events;
    PacketQueue& videoPackets;
    PacketQueue& audioPackets;
    PlaybackClock& clock;
    const std::unique_ptr<AudioOutput>& output;

    /// Drops what waits for the decoders, and what they decode until they take the word; gives back the
    /// picture packets that were dropped.
    std::deque<PacketQueue::Item> flushQueues() {
        {
            // Before the flushes, which the decoders may take at once.
            std::lock_guard lock(state.mutex);
            state.videoFlushing = true;
            state.audioFlushing = true;
        }
        std::deque<PacketQueue::Item> dropped = videoPackets.flush();
        audioPackets.flush();
        return dropped;
    }
};

}  // namespace rovane::media
