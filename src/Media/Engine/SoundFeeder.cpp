#include "Media/Engine/SoundFeeder.h"

#include <cmath>

namespace rovane::media {
namespace {

constexpr int kBytesPerSample = 2;

}  // namespace

bool SoundFeeder::play(AVFrame* frame, double time) {
    if (!isWanted(*frame, time))
        return false;
    const AudioOutput::Format out = parts_.output->format();
    if (!fitResampler(*frame, out))
        return false;
    const int capacity = swr_get_out_samples(resampler_.get(), frame->nb_samples);
    const int bytesPerFrame = out.channels * kBytesPerSample;
    QByteArray samples(static_cast<qsizetype>(capacity) * bytesPerFrame, Qt::Uninitialized);
    auto* target = reinterpret_cast<uint8_t*>(samples.data());
    const int converted = swr_convert(resampler_.get(), &target, capacity,
                                      const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
    if (converted <= 0)
        return false;
    samples.truncate(static_cast<qsizetype>(converted) * bytesPerFrame);
    parts_.output->write(std::move(samples), std::isnan(time) ? 0 : time);
    return true;
}

bool SoundFeeder::isWanted(const AVFrame& frame, double time) {
    const double span = static_cast<double>(frame.nb_samples) / frame.sample_rate;
    bool first = false;
    {
        EngineState& state = parts_.state;
        std::lock_guard lock(state.mutex);
        if (state.audioFlushing)
            return false;
        if (state.dropBefore && !std::isnan(time) && time + span < *state.dropBefore)
            return false;
        if (!state.hasPicture) {
            // Without a picture, the first sound is what shows that the stream plays.
            state.dropBefore.reset();
            first = !state.started;
            state.started = true;
        }
    }
    if (first)
        parts_.events.post(EngineEvent::Kind::FirstFrame);
    return true;
}

bool SoundFeeder::fitResampler(AVFrame& frame, const AudioOutput::Format& out) {
    if (resampler_ && resamplerInput_ == frame.format && resamplerRate_ == frame.sample_rate)
        return true;
    AVChannelLayout layout;
    av_channel_layout_default(&layout, out.channels);
    SwrContext* context = nullptr;
    swr_alloc_set_opts2(&context, &layout, AV_SAMPLE_FMT_S16, out.sampleRate, &frame.ch_layout,
                        static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
    resampler_.reset(context);
    if (!context || swr_init(context) < 0) {
        resampler_.reset();
        return false;
    }
    resamplerInput_ = static_cast<AVSampleFormat>(frame.format);
    resamplerRate_ = frame.sample_rate;
    return true;
}

}  // namespace rovane::media
