#include "Media/Engine/PublisherEngine.h"

#include "Media/Engine/EngineThreads.h"
#include "Media/Engine/PictureCapture.h"
#include "Media/Engine/PublisherShared.h"
#include "Media/Engine/SoundCapture.h"
#include "Media/Engine/StreamSender.h"

extern "C" {
#include <librtmp/log.h>
}

#include <csignal>

namespace rovane::media {
namespace {

constexpr double kWidestZoom = 1;
constexpr double kClosestZoom = 3;

}  // namespace

std::shared_ptr<Publisher> PublisherEngine::publish(const PublishSettings& settings, Sink sink) {
    static std::once_flag quieting;
    std::call_once(quieting, [] {
        // librtmp would print the addresses it connects to, which carry the stream's key.
        RTMP_LogSetLevel(RTMP_LOGCRIT);
        av_log_set_level(AV_LOG_FATAL);
        // A write to an ingest that hung up must fail, not end the program.
        std::signal(SIGPIPE, SIG_IGN);
    });
    auto shared = std::make_shared<PublisherShared>(settings, std::move(sink));
    EngineThreads& threads = EngineThreads::shared();
    threads.launch([shared] { PictureCapture::run(shared); });
    threads.launch([shared] { SoundCapture::run(shared); });
    threads.launch([shared] { StreamSender::run(shared); });
    return std::shared_ptr<Publisher>(new PublisherEngine(std::move(shared)));
}

PublisherEngine::~PublisherEngine() {
    close();
}

void PublisherEngine::start(const QString& address) {
    std::lock_guard lock(shared_->mutex);
    if (shared_->closed)
        return;
    shared_->address = address.toUtf8();
    shared_->running = true;
    shared_->streaming = true;
    ++shared_->stream;
    shared_->restartFromKeyFrame();
    shared_->startedAt = PublisherShared::Steady::now();
    shared_->statistics.firstPacketAfter = std::chrono::milliseconds(-1);
    shared_->setState(PublishState::Connecting);
    shared_->changed.notify_all();
}

void PublisherEngine::stop() {
    std::lock_guard lock(shared_->mutex);
    if (shared_->closed)
        return;
    shared_->streaming = false;
    shared_->running = false;
    shared_->packets.clear();
    shared_->setState(PublishState::Stopped);
    shared_->changed.notify_all();
}

void PublisherEngine::close() {
    std::lock_guard lock(shared_->mutex);
    shared_->closed = true;
    shared_->sink = nullptr;
    shared_->packets.clear();
    shared_->changed.notify_all();
}

void PublisherEngine::setRunning(bool running) {
    std::lock_guard lock(shared_->mutex);
    shared_->running = running;
    shared_->changed.notify_all();
}

void PublisherEngine::setBeautyFace(bool on) {
    std::lock_guard lock(shared_->mutex);
    shared_->beauty = on;
}

void PublisherEngine::setZoomScale(double scale) {
    std::lock_guard lock(shared_->mutex);
    shared_->zoom = std::clamp(scale, kWidestZoom, kClosestZoom);
}

void PublisherEngine::setCamera(CameraPosition camera) {
    std::lock_guard lock(shared_->mutex);
    shared_->camera = camera;
}

void PublisherEngine::setPreviewSize(QSize size) {
    std::lock_guard lock(shared_->mutex);
    shared_->previewSize = size;
}

PublishStatistics PublisherEngine::statistics() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->statistics;
}

}  // namespace rovane::media
