#pragma once

#include "Media/Engine/Libav.h"

#include <QImage>

namespace rovane::media {

/// A picture in the screen's colours at the size that the screen draws it, so that the main thread only
/// copies it: a player's pictures, and the anchor's preview of the stream.
class ScreenScaler {
public:
    ScreenScaler() = default;
    ~ScreenScaler();
    ScreenScaler(const ScreenScaler&) = delete;
    ScreenScaler& operator=(const ScreenScaler&) = delete;

    /// `frame` at `size`, or at its own size when `size` is empty. Null when the frame's format cannot be
    /// converted.
    QImage scaled(const AVFrame* frame, QSize size);

private:
    bool prepare(const AVFrame* frame, QSize scaledSize);

    /// Scaling in the stream's format, then the colour conversion at the same size: each has a fast path
    /// that a conversion while scaling lacks, and together they take a fifth of its time.
    SwsContext* scaler_ = nullptr;
    SwsContext* converter_ = nullptr;
    Frame scaled_;
};

}  // namespace rovane::media
