#include "Media/Engine/PlaybackClock.h"

#include <algorithm>

namespace rovane::media {
namespace {

double secondsBetween(PlaybackClock::Instant from, PlaybackClock::Instant to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

void PlaybackClock::heard(double streamTime, Instant at, double latency, double span) {
    std::lock_guard lock(mutex_);
    anchor_ = streamTime - latency;
    anchoredAt_ = at;
    reach_ = span + latency;
}

void PlaybackClock::startFrom(double streamTime) {
    std::lock_guard lock(mutex_);
    anchor_ = streamTime;
    anchoredAt_ = std::chrono::steady_clock::now();
    reach_.reset();
}

void PlaybackClock::setRunning(bool running) {
    std::lock_guard lock(mutex_);
    if (running == running_)
        return;
    const Instant now = std::chrono::steady_clock::now();
    if (anchor_ && !running) {
        double elapsed = secondsBetween(anchoredAt_, now);
        anchor_ = *anchor_ + (reach_ ? std::min(elapsed, *reach_) : elapsed);
    }
    anchoredAt_ = now;
    running_ = running;
}

void PlaybackClock::reset() {
    std::lock_guard lock(mutex_);
    anchor_.reset();
}

std::optional<double> PlaybackClock::now() const {
    std::lock_guard lock(mutex_);
    if (!anchor_)
        return std::nullopt;
    if (!running_)
        return anchor_;
    const double elapsed = secondsBetween(anchoredAt_, std::chrono::steady_clock::now());
    return *anchor_ + (reach_ ? std::min(elapsed, *reach_) : elapsed);
}

}  // namespace rovane::media
