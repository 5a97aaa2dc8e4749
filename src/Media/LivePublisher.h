#pragma once

#include "Media/Publishing.h"

#include <QImage>
#include <QObject>

#include <atomic>
#include <memory>
#include <mutex>

namespace rovane {

/// Broadcasts the camera and the microphone over RTMP: a synthetic picture and tone where the machine has
/// neither. Capture, encoding and sending run on threads of their own; their news comes back as signals on
/// the main thread, and nothing here waits for them.
class LivePublisher : public QObject {
    Q_OBJECT

public:
    explicit LivePublisher(const PublishSettings& settings = {}, QObject* parent = nullptr);
    ~LivePublisher() override;

    /// An RTMP address with a host and no blank: librtmp reads options after a blank.
    static bool isAllowedAddress(const QString& address);

    const PublishSettings& settings() const { return settings_; }
    /// Refuses, as a failure, an address that is not allowed.
    void startLive(const QString& address);
    void stopLive();
    /// Capture on or off; on from the start.
    void setRunning(bool running);
    bool running() const { return running_; }
    void setBeautyFace(bool on);
    bool beautyFace() const { return beautyFace_; }
    void setZoomScale(double scale);
    double zoomScale() const { return zoomScale_; }
    void setCaptureDevicePosition(CameraPosition camera);
    CameraPosition captureDevicePosition() const { return camera_; }
    /// The pixel size that the preview is drawn at, so that it is scaled once, off the main thread.
    void setPreviewSize(QSize size);
    QImage previewFrame() const { return preview_; }
    PublishState state() const { return state_; }
    PublishStatistics statistics() const;

signals:
    void stateChanged(rovane::PublishState state);
    void previewChanged();
    void errorCode(int code);

private:
    void handle(media::PublisherEvent event);
    void fail();

    const PublishSettings settings_;
    std::shared_ptr<media::Publisher> publisher_;
    /// One preview picture on its way at a time: a busy main thread gets the newest, not a queue of them.
    std::mutex pendingMutex_;
    QImage pendingPreview_;
    std::atomic<bool> previewQueued_ = false;
    QImage preview_;
    PublishState state_ = PublishState::Ready;
    bool running_ = true;
    bool beautyFace_ = true;
    double zoomScale_ = 1;
    CameraPosition camera_ = CameraPosition::Front;
};

}  // namespace rovane
