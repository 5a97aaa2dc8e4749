#include "Media/Engine/PictureScaler.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

#include <cmath>

namespace rovane::media {
namespace {

/// The beauty filter lifts the shadows and brightens the skin a little.
constexpr double kBeautyLift = 0.12;
constexpr double kBeautyGamma = 0.9;

/// Where each plane of `source` begins inside `crop`.
std::array<const uint8_t*, 4> planesOf(const AVFrame* source, QRect crop) {
    const AVPixFmtDescriptor* format = av_pix_fmt_desc_get(AVPixelFormat(source->format));
    std::array<const uint8_t*, 4> planes{};
    for (int plane = 0; plane < 4 && source->data[plane]; ++plane) {
        int step = 1;
        for (int component = 0; component < format->nb_components; ++component) {
            if (format->comp[component].plane == plane)
                step = format->comp[component].step;
        }
        const bool chroma = plane == 1 || plane == 2;
        const int x = chroma ? crop.x() >> format->log2_chroma_w : crop.x();
        const int y = chroma ? crop.y() >> format->log2_chroma_h : crop.y();
        planes[size_t(plane)] = source->data[plane] + ptrdiff_t(y) * source->linesize[plane] + x * step;
    }
    return planes;
}

}  // namespace

QRect cropOf(QSize source, QSize target, double zoom) {
    const double aspect = double(target.width()) / target.height();
    double width = source.width();
    double height = source.height();
    if (width / height > aspect)
        width = height * aspect;
    else
        height = width / aspect;
    const int croppedWidth = int(width / zoom) & ~1;
    const int croppedHeight = int(height / zoom) & ~1;
    return {((source.width() - croppedWidth) / 2) & ~1, ((source.height() - croppedHeight) / 2) & ~1,
            croppedWidth, croppedHeight};
}

PictureScaler::PictureScaler(QSize size) : size_(size), frame_(makeFrame()) {
    frame_->format = AV_PIX_FMT_YUV420P;
    frame_->width = size.width();
    frame_->height = size.height();
    if (av_frame_get_buffer(frame_.get(), 0) < 0)
        av_frame_unref(frame_.get());
    for (int level = 0; level < 256; ++level) {
        const double lifted = std::pow(level / 255.0, kBeautyGamma);
        beauty_[size_t(level)] = uint8_t(std::lround(255 * (lifted + (1 - lifted) * kBeautyLift)));
    }
}

PictureScaler::~PictureScaler() {
    sws_freeContext(scaler_);
}

AVFrame* PictureScaler::scale(const AVFrame* source, double zoom, bool beauty) {
    const QRect crop = cropOf({source->width, source->height}, size_, zoom);
    scaler_ = sws_getCachedContext(scaler_, crop.width(), crop.height(), AVPixelFormat(source->format),
                                   size_.width(), size_.height(), AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr,
                                   nullptr, nullptr);
    // The encoder copies each picture in, so one buffer serves every picture; one that is still held
    // elsewhere is replaced rather than written over.
    if (!scaler_ || av_frame_make_writable(frame_.get()) < 0)
        return nullptr;
    const auto planes = planesOf(source, crop);
    sws_scale(scaler_, planes.data(), source->linesize, 0, crop.height(), frame_->data, frame_->linesize);
    if (beauty)
        brighten(frame_.get());
    return frame_.get();
}

void PictureScaler::brighten(AVFrame* frame) const {
    for (int row = 0; row < frame->height; ++row) {
        uint8_t* line = frame->data[0] + ptrdiff_t(row) * frame->linesize[0];
        for (int column = 0; column < frame->width; ++column)
            line[column] = beauty_[line[column]];
    }
}

}  // namespace rovane::media
