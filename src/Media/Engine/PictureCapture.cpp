#include "Media/Engine/PictureCapture.h"

#include <pthread.h>

#include <thread>

namespace rovane::media {

void PictureCapture::run(const std::shared_ptr<PublisherShared>& shared) {
    pthread_setname_np(pthread_self(), "publish-picture");
    auto encoder = StreamEncoder::open(*shared, kVideo);
    if (!encoder)
        return;
    PictureCapture capture(*shared, std::move(encoder));
    while (const auto request = capture.waitForRequest())
        capture.takePicture(*request);
}

PictureCapture::PictureCapture(PublisherShared& shared, std::unique_ptr<StreamEncoder> encoder)
    : shared_(shared),
      encoder_(std::move(encoder)),
      scaler_(shared.settings.encodedSize()),
      frameTime_(std::chrono::duration_cast<Steady::duration>(std::chrono::seconds(1)) /
                 shared.settings.frameRate),
      epoch_(Steady::now()) {}

std::optional<PictureCapture::Request> PictureCapture::waitForRequest() {
    std::unique_lock lock(shared_.mutex);
    shared_.changed.wait(lock, [&] { return shared_.closed || shared_.running; });
    if (shared_.closed)
        return std::nullopt;
    if (shared_.streaming && shared_.stream != stream_) {
        stream_ = shared_.stream;
        streamStartSlot_.reset();
    }
    return Request{.camera = shared_.camera,
                   .beauty = shared_.beauty,
                   .zoom = shared_.zoom,
                   .previewSize = shared_.previewSize,
                   .streaming = shared_.streaming,
                   .keyFrame = std::exchange(shared_.wantsKeyFrame, false)};
}

void PictureCapture::openSource(CameraPosition camera) {
    source_ = openPictureSource(camera, shared_.settings);
    sourceCamera_ = camera;
    std::lock_guard lock(shared_.mutex);
    shared_.statistics.cameraCapture = source_->isCamera();
}

void PictureCapture::loseCamera() {
    // The stream cannot go on without its camera.
    std::lock_guard lock(shared_.mutex);
    shared_.streaming = false;
    shared_.running = false;
    shared_.fail(AVERROR(ENODEV));
    source_.reset();
}

void PictureCapture::takePicture(Request request) {
    if (!source_ || sourceCamera_ != request.camera)
        openSource(request.camera);
    std::this_thread::sleep_until(epoch_ + slot_ * frameTime_);
    const AVFrame* picture = source_->next();
    if (!picture) {
        loseCamera();
        return;
    }
    AVFrame* frame = scaler_.scale(picture, request.zoom, request.beauty);
    if (!frame)
        return;
    show(frame, request.previewSize);
    if (request.streaming)
        encode(frame, request.keyFrame);
    const int64_t late = (Steady::now() - epoch_) / frameTime_;
    slot_ = std::max(slot_ + 1, late);
}

void PictureCapture::show(const AVFrame* frame, QSize previewSize) {
    QImage preview = previewScaler_.scaled(frame, previewSize);
    std::lock_guard lock(shared_.mutex);
    ++shared_.statistics.framesCaptured;
    shared_.tell({.kind = PublisherEvent::Kind::Preview, .preview = std::move(preview)});
}

void PictureCapture::encode(AVFrame* frame, bool keyFrame) {
    if (!streamStartSlot_) {
        streamStartSlot_ = slot_;
        keyFrame = true;
    }
    frame->pict_type = keyFrame ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    encoder_->encode(frame, slot_ - *streamStartSlot_);
}

}  // namespace rovane::media
