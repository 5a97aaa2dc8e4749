#include "Platform/Desktop/DesktopCaptureAccess.h"

#include "Platform/Desktop/StandInSheet.h"

namespace rovane {

void DesktopCaptureAccess::request(CaptureDevice device, std::function<void(bool granted)> answered) {
    if (const auto known = answers_.find(device); known != answers_.end()) {
        answered(known->second);
        return;
    }
    const auto answer = [this, device, answered](bool granted) {
        return [this, device, answered, granted] {
            answers_[device] = granted;
            answered(granted);
        };
    };
    const QString name = device == CaptureDevice::Camera ? "相机" : "麦克风";
    showStandInSheet(QString("“洛凡直播”想访问你的%1").arg(name),
                     {{"允许", answer(true)}, {"不允许", answer(false)}}, answer(false));
}

}  // namespace rovane
