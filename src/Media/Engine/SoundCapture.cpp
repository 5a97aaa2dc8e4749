#include "Media/Engine/SoundCapture.h"

#include <pthread.h>

#include <algorithm>
#include <thread>

namespace rovane::media {
namespace {

/// The sound thread rests until its source should have a frame, at least this long and at most so long
/// that a stop is still seen at once.
constexpr auto kShortestSoundWait = std::chrono::milliseconds(1);
constexpr auto kLongestSoundWait = std::chrono::milliseconds(50);

bool makeWritable(AVFrame* frame) {
    return frame->buf[0] ? av_frame_make_writable(frame) >= 0 : av_frame_get_buffer(frame, 0) >= 0;
}

}  // namespace

void SoundCapture::run(const std::shared_ptr<PublisherShared>& shared) {
    pthread_setname_np(pthread_self(), "publish-sound");
    auto encoder = StreamEncoder::open(*shared, kAudio);
    if (!encoder)
        return;
    SoundCapture capture(*shared, std::move(encoder));
    while (const auto streaming = capture.waitForRequest()) {
        if (!capture.takeSound(*streaming))
            return;
    }
}

SoundCapture::SoundCapture(PublisherShared& shared, std::unique_ptr<StreamEncoder> encoder)
    : shared_(shared), encoder_(std::move(encoder)), frame_(makeFrame()) {
    const AVCodecContext* context = encoder_->context();
    frame_->format = AV_SAMPLE_FMT_FLTP;
    frame_->nb_samples = context->frame_size;
    frame_->sample_rate = shared.settings.audioSampleRate;
    av_channel_layout_copy(&frame_->ch_layout, &context->ch_layout);
}

std::optional<bool> SoundCapture::waitForRequest() {
    std::unique_lock lock(shared_.mutex);
    if (!shared_.running)
        source_.reset();
    shared_.changed.wait(lock, [&] { return shared_.closed || shared_.running; });
    if (shared_.closed)
        return std::nullopt;
    if (shared_.streaming && shared_.stream != stream_) {
        stream_ = shared_.stream;
        samples_ = 0;
    }
    return shared_.streaming;
}

bool SoundCapture::takeSound(bool streaming) {
    if (!source_) {
        source_ = openSoundSource(shared_.settings);
        std::lock_guard lock(shared_.mutex);
        shared_.statistics.microphoneCapture = source_->isMicrophone();
    }
    if (!makeWritable(frame_.get()))
        return false;
    if (!source_->read(frame_.get())) {
        std::this_thread::sleep_for(std::clamp<std::chrono::microseconds>(
            source_->untilReady(frame_->nb_samples), kShortestSoundWait, kLongestSoundWait));
        return true;
    }
    if (streaming) {
        encoder_->encode(frame_.get(), samples_);
        samples_ += frame_->nb_samples;
    }
    return true;
}

}  // namespace rovane::media
