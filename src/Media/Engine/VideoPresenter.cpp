#include "Media/Engine/VideoPresenter.h"

#include <cmath>

namespace rovane::media {
namespace {

/// Pictures later than this are dropped; further than `kJump` off the clock, the timeline has jumped.
constexpr double kLate = 0.08;
constexpr double kJump = 2.0;

}  // namespace

void VideoPresenter::present(const AVFrame* frame, double time) {
    if (!isDue(time))
        return;
    followSize(*frame);
    const bool first = countShown(time);
    picture_.publish(frame);
    if (first)
        parts_.events.post(EngineEvent::Kind::FirstFrame);
}

bool VideoPresenter::isDue(double time) {
    bool atOnce = false;
    bool soundSetsTime = false;
    {
        EngineState& state = parts_.state;
        std::lock_guard lock(state.mutex);
        if (state.videoFlushing)
            return false;
        if (state.dropBefore && !std::isnan(time) && time < *state.dropBefore - kLate)
            return false;
        atOnce = state.showNextAtOnce || std::isnan(time);
        state.showNextAtOnce = false;
        // The device comes under this lock, and may come after the first picture.
        soundSetsTime = parts_.output != nullptr;
    }
    if (!atOnce)
        return waitUntilDue(time);
    if (!soundSetsTime && !std::isnan(time))
        parts_.clock.startFrom(time);
    return true;
}

bool VideoPresenter::waitUntilDue(double time) {
    EngineState& state = parts_.state;
    const std::unique_ptr<AudioOutput>& output = parts_.output;
    std::unique_lock lock(state.mutex);
    for (;;) {
        if (state.closed || state.showNextAtOnce)
            return false;
        if (output && state.ended && state.audioDrained && output->isDrained() && !state.soundEnded) {
            // The picture may last longer than the sound: the wall clock takes over.
            state.soundEnded = true;
            parts_.clock.startFrom(time);
        }
        const std::optional<double> now = state.paused ? std::nullopt : parts_.clock.now();
        if (now && std::abs(time - *now) > kJump) {
            // The timeline jumped, as a looping live stream does: follow the picture.
            if (!output)
                parts_.clock.startFrom(time);
            return true;
        }
        if (now && time <= *now) {
            const double late = *now - time;
            if (dropFrames_ && late > kLate) {
                ++state.statistics.framesDropped;
                return false;
            }
            state.statistics.largestSyncError = std::max(state.statistics.largestSyncError, late);
            return true;
        }
        const double wait = now ? std::min(time - *now, 0.05) : 0.01;
        state.changed.wait_for(lock, std::chrono::duration<double>(wait));
    }
}

void VideoPresenter::followSize(const AVFrame& frame) {
    if (QSize(frame.width, frame.height) == size_)
        return;
    // Also for a picture that began late: its size is news too.
    size_ = QSize(frame.width, frame.height);
    parts_.events.post({.kind = EngineEvent::Kind::SizeChanged, .size = size_});
}

bool VideoPresenter::countShown(double time) {
    EngineState& state = parts_.state;
    std::lock_guard lock(state.mutex);
    state.dropBefore.reset();
    const bool first = !state.started;
    state.started = true;
    ++state.statistics.framesShown;
    if (!std::isnan(time))
        state.shownTime = time;
    return first;
}

}  // namespace rovane::media
