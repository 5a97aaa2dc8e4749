#pragma once

#include "Media/Publishing.h"

#include <memory>

namespace rovane::media {

struct PublisherShared;

/// Captures pictures and sound, encodes them with x264 and AAC, and sends them over RTMP, each on a thread
/// of its own: `PictureCapture`, `SoundCapture` and `StreamSender`. This is the owner's side, which only
/// tells them what it wants.
class PublisherEngine : public Publisher {
public:
    static std::shared_ptr<Publisher> publish(const PublishSettings& settings, Sink sink);
    ~PublisherEngine() override;

    void start(const QString& address) override;
    void stop() override;
    void close() override;
    void setRunning(bool running) override;
    void setBeautyFace(bool on) override;
    void setZoomScale(double scale) override;
    void setCamera(CameraPosition camera) override;
    void setPreviewSize(QSize size) override;
    PublishStatistics statistics() const override;

private:
    explicit PublisherEngine(std::shared_ptr<PublisherShared> shared) : shared_(std::move(shared)) {}

    std::shared_ptr<PublisherShared> shared_;
};

}  // namespace rovane::media
