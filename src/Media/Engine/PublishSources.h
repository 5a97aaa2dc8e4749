#pragma once

#include "Media/Engine/Libav.h"
#include "Media/Publishing.h"

#include <QImage>

#include <chrono>
#include <memory>

namespace rovane::media {

/// Where a broadcast's pictures come from. `next` waits for the next picture; null when the source is gone.
/// The picture stays good until the next call.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    virtual const AVFrame* next() = 0;
    virtual bool isCamera() const = 0;
};

/// The camera at that position when the machine has one and the settings allow it, else a synthetic
/// picture in which the two positions look plainly different.
std::unique_ptr<PictureSource> openPictureSource(CameraPosition camera, const PublishSettings& settings);

/// Where a broadcast's sound comes from: planar float samples, a frame at a time.
class SoundSource {
public:
    virtual ~SoundSource() = default;
    /// Fills the frame's `nb_samples` when so many are at hand; false while they are not.
    virtual bool read(AVFrame* frame) = 0;
    /// About how long until `samples` more are at hand.
    virtual std::chrono::microseconds untilReady(int samples) const = 0;
    virtual bool isMicrophone() const = 0;
};

/// The default capture device when there is one and the settings allow it, else a steady tone. Both run
/// on the wall clock from the moment they are opened.
std::unique_ptr<SoundSource> openSoundSource(const PublishSettings& settings);

}  // namespace rovane::media
