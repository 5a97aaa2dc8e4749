#include "Media/Engine/PreviewScaler.h"

namespace rovane::media {

PreviewScaler::~PreviewScaler() {
    sws_freeContext(scaler_);
}

QImage PreviewScaler::preview(const AVFrame* frame, QSize size) {
    if (size.isEmpty())
        size = streamSize_;
    scaler_ = sws_getCachedContext(scaler_, frame->width, frame->height, AVPixelFormat(frame->format),
                                   size.width(), size.height(), AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr,
                                   nullptr, nullptr);
    QImage image(size, QImage::Format_RGB32);
    uint8_t* target[] = {image.bits()};
    const int targetStride[] = {int(image.bytesPerLine())};
    if (scaler_)
        sws_scale(scaler_, frame->data, frame->linesize, 0, frame->height, target, targetStride);
    return image;
}

}  // namespace rovane::media
