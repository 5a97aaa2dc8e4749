#include "Common/View/BlurredCoverView.h"

#include "Common/View/Styles.h"
#include "Ui/Pictures.h"

#include <QPainter>

namespace rovane {

namespace looks = Styles::BlurredCover;

BlurredCoverView::BlurredCoverView() : WebImageView(ContentMode::Fill) {}

void BlurredCoverView::paint(QPainter& painter) {
    const QSize pixels = size() * devicePixelRatioF();
    // A cover that fades in is blurred anew with each step; a still one only once.
    const bool still =
        !pixmap().isNull() && !isFadingIn() && blurredOf_ == pixmap().cacheKey() && blurredSize_ == pixels;
    if (!still || blurred_.isNull()) {
        QImage sharp(pixels, QImage::Format_ARGB32_Premultiplied);
        sharp.setDevicePixelRatio(devicePixelRatioF());
        sharp.fill(Colors::videoGround);
        QPainter onSharp(&sharp);
        WebImageView::paint(onSharp);
        onSharp.end();
        blurred_ = blurred(sharp, int(looks::blurRadius * devicePixelRatioF()));
        blurred_.setDevicePixelRatio(devicePixelRatioF());
        blurredOf_ = pixmap().isNull() ? 0 : pixmap().cacheKey();
        blurredSize_ = pixels;
    }
    painter.drawImage(QPoint(), blurred_);
    painter.fillRect(rect(), Colors::black(looks::shade));
}

}  // namespace rovane
