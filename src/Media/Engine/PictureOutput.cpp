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
    QImage image = scaler_.scaled(frame, size_.load());
    if (image.isNull())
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

}  // namespace rovane::media
