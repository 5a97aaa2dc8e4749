#pragma once

#include "Media/Engine/Libav.h"
#include "Media/Publishing.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace rovane::media {

/// Captures pictures and sound, encodes them with x264 and AAC, and sends them over RTMP. Each of the
/// three runs on a thread of its own; what they share lives in `Shared`, which the threads hold, so that
/// closing returns at once and each thread ends by itself.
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

    struct Shared;

private:
    explicit PublisherEngine(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

    std::shared_ptr<Shared> shared_;
};

}  // namespace rovane::media
