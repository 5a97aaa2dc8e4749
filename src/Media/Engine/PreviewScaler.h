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

    /// `frame` at `size`, or at the stream's size when `size` is empty.
    QImage preview(const AVFrame* frame, QSize size);

private:
    QSize streamSize_;
    SwsContext* scaler_ = nullptr;
};

}  // namespace rovane::media
