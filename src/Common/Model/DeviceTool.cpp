#include "Common/Model/DeviceTool.h"

#include "Common/Model/CommonFunc.h"
#include "Platform/Device.h"
#include "Platform/SystemOpener.h"

#include <QSysInfo>

namespace rovane::DeviceTool {

QString appVersion() {
    return ROVANE_VERSION;
}

int appBuild() {
    return 1;
}

QString deviceModel() {
    return QSysInfo::currentCpuArchitecture();
}

QString systemVersion() {
    return QSysInfo::productType() + ' ' + QSysInfo::productVersion();
}

QString openUUID() {
    // Hashed with our name, so that it cannot be matched with what other programs send.
    return CommonFunc::MD5Hash("rovane/" + QSysInfo::machineUniqueId() + QSysInfo::machineHostName());
}

bool isPortrait() {
    return Device::shared().orientation() == Orientation::Portrait;
}

void toFullScreen(bool fullScreen) {
    Device::shared().rotateTo(fullScreen ? Orientation::Landscape : Orientation::Portrait);
}

bool runningInBackground() {
    return Device::shared().isInBackground();
}

bool isAllowedNotification() {
    return Device::shared().allowsNotifications();
}

void showSettingNotificationAlert() {
    Prompter::shared().showAlert("暂时无法收到开播提醒", "请到\"系统设置-通知-洛凡直播\"开启推送功能",
                                 {"取消", "去设置"}, [](int index) {
                                     if (index == 1)
                                         SystemOpener::shared().openSettings();
                                 });
}

}  // namespace rovane::DeviceTool
