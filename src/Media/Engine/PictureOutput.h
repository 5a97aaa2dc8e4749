#pragma once

#include "Media/Engine/EngineState.h"
#include "Media/Engine/Libav.h"
#include "Media/Engine/ScreenScaler.h"

#include <QImage>

#include <atomic>
#include <mutex>

namespace rovane::media {

/// Turns the decoded pictures that are due into the image that the player paints, scaled on the
/// picture's thread.
class PictureOutput {
public:
    explicit PictureOutput(EngineEvents& events) : events_(events) {}

    /// Before the picture's thread starts.
    void setHardwareFormat(AVPixelFormat format) { hardwareFormat_ = format; }
    void setSize(QSize size) { size_.store(size); }
    void setVisible(bool visible) { visible_ = visible; }

    /// The picture's thread.
    void publish(const AVFrame* frame);
    /// The latest picture; the next one is told of again.
    QImage take() const;

private:
    EngineEvents& events_;
    std::atomic<QSize> size_;
    std::atomic<bool> visible_ = true;
    AVPixelFormat hardwareFormat_ = AV_PIX_FMT_NONE;
    ScreenScaler scaler_;
    mutable std::mutex mutex_;
    QImage image_;
    mutable std::atomic<bool> pending_ = false;
};

}  // namespace rovane::media
