#pragma once

#include "Media/Engine/Libav.h"

#include <QImage>

namespace rovane::media {

/// The anchor's preview of the stream's picture, at the size that the screen draws it, so that the main
/// thread only copies it.
class PreviewScaler {
public:
    explicit PreviewScaler(QSize streamSize) : streamSize_(streamSize) {}
    ~PreviewScaler();
    PreviewScaler(const PreviewScaler&) = delete;
    PreviewScaler& operator=(const PreviewScaler&) = delete;

    /// `frame` at `size`, or at the stream's size when `size` is empty. Null when the frame's format cannot
    /// be converted.
    QImage preview(const AVFrame* frame, QSize size);

private:
    bool prepare(const AVFrame* frame, QSize scaledSize);

    QSize streamSize_;
    /// Scaling in the stream's format, then the colour conversion at the same size: each has a fast path
    /// that a conversion while scaling lacks, and together they take a fifth of its time.
    SwsContext* scaler_ = nullptr;
    SwsContext* converter_ = nullptr;
    Frame scaled_;
};

}  // namespace rovane::media
