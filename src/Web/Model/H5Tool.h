#pragma once

#include "Records/Json.h"

#include <optional>

namespace rovane {

/// What a platform page asks of the program, by the number of its event.
enum class H5Event : qint64 {
    None = 0,
    Barrage = 1,
    Barrage104 = 2,
    ShowBanner = 3,
    GoRoom = 4,
    Login = 5,
    GoActivity = 6,
    GoBarrage = 7,
    ShowSendGift = 8,
    GoFirework = 9,
    OpenWeb = 10,
    BrowserOpenWeb = 11,
    Announcement = 12,
    Captcha = 13,
    GoActivities = 14,
    GoQueues = 15,
    GoRecharge = 16,
    Share = 17,
    ShareTo = 18,
    Alert = 19,
};

/// The handlers that a page and the program call on the bridge.
inline constexpr auto kPageToApp = "js_to_native";
inline constexpr auto kAppToPage = "native_to_js";

/// What the program tells a page.
inline constexpr auto RVH5EVENT_NTJ_ACTIVITYINIT = "NTJ_init";
inline constexpr auto RVH5EVENT_NTJ_BARRAGE = "NTJ_barrage";
inline constexpr auto RVH5EVENT_NTJ_CAPTCHA = "NTJ_Geetest";
inline constexpr auto RVH5EVENT_NTJ_ALERT_RESULT = "NTJ_Alert_result";
inline constexpr auto RVH5EVENT_NTJ_BRIDGE_TO_OTHER = "NTJ_bridge_to_other";

/// One message of a page that passed the check.
struct H5Model {
    H5Event event = H5Event::None;
    QJsonObject content;
};

namespace RVH5EventTool {
/// `None` for an id that is not in the table; letter case counts.
H5Event getTypeByEventId(const QString& eventId);
}  // namespace RVH5EventTool

/// Reads pages' messages and builds what the program sends them. The identity members ("sid" and
/// "bind_mobile") are read from the signed-in user when a message is built.
namespace H5Tool {
/// A message as JSON text or as an object; none when it is not one of a version the program speaks.
std::optional<H5Model> parseJSData(const QJsonValue& data);
bool isValidData(const QJsonObject& message);
/// None without content or with a blank id.
std::optional<QJsonObject> webDataByContent(const std::optional<QJsonObject>& content,
                                            const QString& eventId);

QJsonObject getH5Init();
QJsonObject getActivityInit(const std::optional<QJsonObject>& activity,
                            const std::optional<QJsonObject>& room);
std::optional<QJsonObject> getBarrageToJS(const std::optional<QJsonObject>& barrage);
std::optional<QJsonObject> getCaptchaToJS(const std::optional<QJsonObject>& result);
std::optional<QJsonObject> getAlertResultToJS(const std::optional<QJsonObject>& result);
std::optional<QJsonObject> getBridgeToOhterToJS(const std::optional<QJsonObject>& content);

/// The text that goes to the page: the envelope as indented JSON.
QString toText(const QJsonObject& envelope);
}  // namespace H5Tool

}  // namespace rovane
