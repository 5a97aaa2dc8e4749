#pragma once

#include "Media/Engine/EngineState.h"
#include "Media/Engine/PictureOutput.h"

namespace rovane::media {

/// Shows each decoded picture when the clock comes to its time, and drops those that came too late.
/// The picture's thread.
class VideoPresenter {
public:
    VideoPresenter(EngineParts parts, PictureOutput& picture, bool dropFrames)
        : parts_(parts), picture_(picture), dropFrames_(dropFrames) {}

    /// The size that the stream's analysis found, before the picture's thread starts.
    void setSize(QSize size) { size_ = size; }
    /// `time` is NaN when the picture has none.
    void present(const AVFrame* frame, double time);

private:
    /// False when the picture is not to be shown after all.
    bool isDue(double time);
    bool waitUntilDue(double time);
    void followSize(const AVFrame& frame);
    /// True for the stream's first picture.
    bool countShown(double time);

    EngineParts parts_;
    PictureOutput& picture_;
    const bool dropFrames_;
    QSize size_;
};

}  // namespace rovane::media
