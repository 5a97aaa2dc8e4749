#pragma once

#include "Media/Engine/EngineState.h"
#include "Media/Engine/Libav.h"

namespace rovane::media {

/// Converts the decoded sound to the device's format and hands it over. The sound's thread.
class SoundFeeder {
public:
    explicit SoundFeeder(EngineParts parts) : parts_(parts) {}

    /// `time` is NaN when the sound has none. False when nothing was handed over.
    bool play(AVFrame* frame, double time);

private:
    /// False when the sound comes before where a seek went.
    bool isWanted(const AVFrame& frame, double time);
    bool fitResampler(AVFrame& frame, const AudioOutput::Format& out);

    EngineParts parts_;
    Resampler resampler_;
    AVSampleFormat resamplerInput_ = AV_SAMPLE_FMT_NONE;
    int resamplerRate_ = 0;
};

}  // namespace rovane::media
