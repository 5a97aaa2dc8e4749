#pragma once

#include "Media/Engine/Libav.h"

#include <QRect>

#include <array>

namespace rovane::media {

/// The middle of a picture of `source`'s size in the shape of `target`, narrowed by the zoom; its corner
/// and its sides are even, as the chroma planes of the camera's formats need.
QRect cropOf(QSize source, QSize target, double zoom);

/// Makes the stream's picture of a camera's: the middle, cut to the stream's shape and the zoom, scaled and
/// converted in one pass, then the beauty filter.
class PictureScaler {
public:
    explicit PictureScaler(QSize size);
    ~PictureScaler();
    PictureScaler(const PictureScaler&) = delete;
    PictureScaler& operator=(const PictureScaler&) = delete;

    /// The stream's picture, written over by the next call; null when the camera's format cannot be
    /// converted.
    AVFrame* scale(const AVFrame* source, double zoom, bool beauty);

private:
    void brighten(AVFrame* frame) const;

    QSize size_;
    SwsContext* scaler_ = nullptr;
    Frame frame_;
    /// The beauty filter's brightness for each brightness.
    std::array<uint8_t, 256> beauty_{};
};

}  // namespace rovane::media
