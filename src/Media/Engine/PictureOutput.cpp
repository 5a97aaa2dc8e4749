#include "Media/Engine/PictureOutput.h"

namespace rovane::media {

void PictureOutput::publish(const AVFrame* frame) {
    if (!visible_)
        return;
    Frame transferred;
    if (frame->format == hardwareFormat_ && hardwareFormat_ != AV_PIX_FMT_NONE) {
        transferred = makeFrame();
        if (av_hwframe_transfer_data(transferred.get(), frame, 0) < 0)
            return;
        frame = transferred.get();
    }
    QImage image;
    if (!scale(*frame, image))
        return;
    {
        std::lock_guard lock(mutex_);
        image_ = std::move(image);
    }
    if (!pending_.exchange(true))
        events_.post(EngineEvent::Kind::Frame);
}

QImage PictureOutput::take() const {
    pending_ = false;
    std::lock_guard lock(mutex_);
    return image_;
}

bool PictureOutput::scale(const AVFrame& frame, QImage& image) {
    QSize size = size_.load();
    if (size.isEmpty())
        size = {frame.width, frame.height};
    scaler_.reset(sws_getCachedContext(scaler_.release(), frame.width, frame.height,
                                       static_cast<AVPixelFormat>(frame.format), size.width(), size.height(),
                                       AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler_)
        return false;
    image = QImage(size, QImage::Format_RGB32);
    uint8_t* planes[] = {image.bits()};
    const int strides[] = {static_cast<int>(image.bytesPerLine())};
    sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    return true;
}

}  // namespace rovane::media
