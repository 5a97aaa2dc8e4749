#include "Media/Engine/ScreenScaler.h"

namespace rovane::media {
namespace {

constexpr int kBytesPerPixel = 4;
/// The colour conversion's fast path writes whole blocks of pixels. Where a row's stride leaves no room
/// for the block that its last pixels fall in, it leaves them out: up to six pixels at the right of every
/// row were never written and showed what the memory held before. Rows of whole blocks of eight have room.
constexpr int kConversionBlock = 8;
/// It may also write up to 32 bytes past the last row's last pixel.
constexpr size_t kConversionOverrun = 64;

/// The colour conversion's fast path takes even sides only; a side one pixel longer is cut off again.
QSize evenSize(QSize size) {
    return {(size.width() + 1) & ~1, (size.height() + 1) & ~1};
}

}  // namespace

ScreenScaler::~ScreenScaler() {
    sws_freeContext(scaler_);
    sws_freeContext(converter_);
}

QImage ScreenScaler::scaled(const AVFrame* frame, QSize size) {
    if (size.isEmpty())
        size = {frame->width, frame->height};
    const QSize scaledSize = evenSize(size);
    if (!prepare(frame, scaledSize))
        return {};
    sws_scale(scaler_, frame->data, frame->linesize, 0, frame->height, scaled_->data, scaled_->linesize);
    const int blocks = (scaledSize.width() + kConversionBlock - 1) / kConversionBlock;
    const int stride = blocks * kConversionBlock * kBytesPerPixel;
    auto* pixels = new uchar[size_t(stride) * scaledSize.height() + kConversionOverrun];
    uint8_t* target[] = {pixels};
    const int targetStride[] = {stride};
    sws_scale(converter_, scaled_->data, scaled_->linesize, 0, scaledSize.height(), target, targetStride);
    return QImage(
        pixels, size.width(), size.height(), stride, QImage::Format_RGB32,
        [](void* owned) { delete[] static_cast<uchar*>(owned); }, pixels);
}

bool ScreenScaler::prepare(const AVFrame* frame, QSize scaledSize) {
    if (!scaled_ || scaled_->width != scaledSize.width() || scaled_->height != scaledSize.height()) {
        scaled_ = makeFrame();
        scaled_->format = AV_PIX_FMT_YUV420P;
        scaled_->width = scaledSize.width();
        scaled_->height = scaledSize.height();
        if (av_frame_get_buffer(scaled_.get(), 0) < 0) {
            scaled_.reset();
            return false;
        }
    }
    scaler_ = sws_getCachedContext(scaler_, frame->width, frame->height, AVPixelFormat(frame->format),
                                   scaledSize.width(), scaledSize.height(), AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                   nullptr, nullptr, nullptr);
    converter_ = sws_getCachedContext(converter_, scaledSize.width(), scaledSize.height(), AV_PIX_FMT_YUV420P,
                                      scaledSize.width(), scaledSize.height(), AV_PIX_FMT_BGRA, SWS_BILINEAR,
                                      nullptr, nullptr, nullptr);
    return scaler_ && converter_;
}

}  // namespace rovane::media
