#pragma once

#include <QString>

namespace rovane::DeviceTool {

QString appVersion();
int appBuild();
QString deviceModel();
QString systemVersion();
/// Identifies this device, and stays the same when the application is installed again.
QString openUUID();

bool isPortrait();
/// Turns to landscape, or back to portrait, if the page on top allows it.
void toFullScreen(bool fullScreen);
bool runningInBackground();

bool isAllowedNotification();
void showSettingNotificationAlert();

}  // namespace rovane::DeviceTool
