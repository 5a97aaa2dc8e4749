#include "Media/LivePublisher.h"

#include "Media/Engine.h"

#include <QUrl>

namespace rovane {

using media::EngineLibrary;
using media::PublisherEvent;

LivePublisher::LivePublisher(const PublishSettings& settings, QObject* parent)
    : QObject(parent), settings_(settings) {
    const EngineLibrary::Functions* library = EngineLibrary::load();
    if (!library) {
        QMetaObject::invokeMethod(this, &LivePublisher::fail, Qt::QueuedConnection);
        return;
    }
    publisher_ = library->publish(settings_, [this](PublisherEvent event) {
        // Runs on the publisher's threads while this object is alive: `close` makes sure of that.
        if (event.kind == PublisherEvent::Kind::Preview) {
            {
                std::lock_guard lock(pendingMutex_);
                pendingPreview_ = std::move(event.preview);
            }
            if (previewQueued_.exchange(true))
                return;
        }
        QMetaObject::invokeMethod(
            this, [this, event = std::move(event)] { handle(event); }, Qt::QueuedConnection);
    });
}

LivePublisher::~LivePublisher() {
    if (publisher_)
        publisher_->close();
}

bool LivePublisher::isAllowedAddress(const QString& address) {
    if (address.isEmpty() || std::ranges::any_of(address, [](QChar c) { return c.isSpace(); }))
        return false;
    const QUrl url(address, QUrl::StrictMode);
    static const QStringList schemes{"rtmp", "rtmps", "rtmpt", "rtmpe", "rtmpte", "rtmpts"};
    return url.isValid() && !url.host().isEmpty() && schemes.contains(url.scheme().toLower());
}

void LivePublisher::startLive(const QString& address) {
    if (!publisher_ || !isAllowedAddress(address)) {
        fail();
        return;
    }
    running_ = true;
    publisher_->start(address);
}

void LivePublisher::stopLive() {
    running_ = false;
    if (publisher_)
        publisher_->stop();
}

void LivePublisher::setRunning(bool running) {
    running_ = running;
    if (publisher_)
        publisher_->setRunning(running);
}

void LivePublisher::setBeautyFace(bool on) {
    beautyFace_ = on;
    if (publisher_)
        publisher_->setBeautyFace(on);
}

void LivePublisher::setZoomScale(double scale) {
    zoomScale_ = scale;
    if (publisher_)
        publisher_->setZoomScale(scale);
}

void LivePublisher::setCaptureDevicePosition(CameraPosition camera) {
    camera_ = camera;
    if (publisher_)
        publisher_->setCamera(camera);
}

void LivePublisher::setPreviewSize(QSize size) {
    if (publisher_)
        publisher_->setPreviewSize(size);
}

PublishStatistics LivePublisher::statistics() const {
    return publisher_ ? publisher_->statistics() : PublishStatistics{};
}

void LivePublisher::handle(PublisherEvent event) {
    switch (event.kind) {
    case PublisherEvent::Kind::Preview: {
        std::lock_guard lock(pendingMutex_);
        preview_ = std::exchange(pendingPreview_, {});
        previewQueued_ = false;
        break;
    }
    case PublisherEvent::Kind::State:
        if (state_ == event.state)
            return;
        state_ = event.state;
        if (state_ == PublishState::Stopped || state_ == PublishState::Failed)
            running_ = false;
        emit stateChanged(state_);
        return;
    case PublisherEvent::Kind::Error:
        emit errorCode(event.code);
        return;
    }
    emit previewChanged();
}

void LivePublisher::fail() {
    if (state_ == PublishState::Failed)
        return;
    state_ = PublishState::Failed;
    emit stateChanged(state_);
}

}  // namespace rovane
