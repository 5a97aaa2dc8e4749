#include "Anchor/Model/RVStreamManager.h"

#include "Platform/CaptureAccess.h"

#include <QCoreApplication>

namespace rovane {
namespace {

/// The system may answer on any thread.
void onMainThread(Action action) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(action), Qt::AutoConnection);
}

}  // namespace

void RVStreamManager::requestUserAuthAudio(Action audioRefused, Action captureRefused, Action finish) {
    if (capture_ != Granted) {
        CaptureAccess::shared().request(CaptureDevice::Camera, [=, this](bool granted) {
            onMainThread([=, this] {
                capture_ = granted ? Granted : Denied;
                if (granted)
                    requestAudio(audioRefused, finish);
                else
                    captureRefused();
            });
        });
        return;
    }
    if (audio_ != Granted) {
        requestAudio(audioRefused, finish);
        return;
    }
    finish();
}

void RVStreamManager::requestAudio(Action audioRefused, Action finish) {
    CaptureAccess::shared().request(CaptureDevice::Microphone, [=, this](bool granted) {
        onMainThread([=, this] {
            audio_ = granted ? Granted : Denied;
            granted ? finish() : audioRefused();
        });
    });
}

}  // namespace rovane
