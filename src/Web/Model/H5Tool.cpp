#include "Web/Model/H5Tool.h"

#include "App/State/RVSession.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/DeviceTool.h"

#include <QJsonDocument>

namespace rovane {
namespace {

/// The newest version of the pages' messages that the program understands.
constexpr double kApiVersion = 1.5;
constexpr auto kPlatform = "iphone";

constexpr std::array kEventIds{
    "JTN_barrage",         "JTN_barrage_104",  "JTN_show_banner",   "JTN_go_room",       "JTN_login",
    "JTN_go_activity",     "JTN_go_barrage",   "JTN_show_sendgift", "JTN_go_firework",   "JTN_openweb",
    "JTN_browser_openweb", "JTN_announcement", "JTN_Geetest",       "JTN_go_activities", "JTN_go_queues",
    "JTN_go_recharge",     "JTN_share",        "JTN_share_to",      "JTN_Alert",
};

/// The number that a text begins with, with its fraction.
double leadingNumber(const QString& text) {
    static const QRegularExpression number(R"(^\s*[-+]?(\d+\.?\d*|\.\d+))");
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).toDouble() : 0;
}

QJsonObject withIdentity(QJsonObject content) {
    const RVUser& user = RVSession::shared().user();
    content["sid"] = user.token;
    content["bind_mobile"] = user.bindMobile;
    return content;
}

QJsonObject envelope(const QJsonObject& content, const QString& eventId) {
    return *H5Tool::webDataByContent(content, eventId);
}

}  // namespace

H5Event RVH5EventTool::getTypeByEventId(const QString& eventId) {
    for (std::size_t index = 0; index < kEventIds.size(); ++index) {
        if (eventId == QLatin1String(kEventIds[index]))
            return static_cast<H5Event>(index + 1);
    }
    return H5Event::None;
}

bool H5Tool::isValidData(const QJsonObject& message) {
    const QString version = Json(message)["api_version"].safeString();
    return !CommonFunc::isEmptyString(version) && leadingNumber(version) <= kApiVersion;
}

std::optional<H5Model> H5Tool::parseJSData(const QJsonValue& data) {
    const QJsonValue message = data.isString() ? Json::parse(data.toString().toUtf8()).value() : data;
    if (!message.isObject() || !isValidData(message.toObject()))
        return std::nullopt;
    const Json event = Json(message)["data"];
    return H5Model{RVH5EventTool::getTypeByEventId(event["event_id"].safeString()),
                   event["content"].safeDict()};
}

std::optional<QJsonObject> H5Tool::webDataByContent(const std::optional<QJsonObject>& content,
                                                    const QString& eventId) {
    if (!content || CommonFunc::isEmptyString(eventId))
        return std::nullopt;
    return QJsonObject{
        {"platform", kPlatform},
        {"api_version", kApiVersion},
        {"device_id", DeviceTool::openUUID()},
        {"data", QJsonObject{{"event_id", eventId}, {"content", *content}}},
    };
}

QJsonObject H5Tool::getH5Init() {
    return envelope(withIdentity({}), RVH5EVENT_NTJ_ACTIVITYINIT);
}

QJsonObject H5Tool::getActivityInit(const std::optional<QJsonObject>& activity,
                                    const std::optional<QJsonObject>& room) {
    QJsonObject content = withIdentity({});
    if (activity)
        content["activity"] = *activity;
    if (room)
        content["room"] = *room;
    return envelope(content, RVH5EVENT_NTJ_ACTIVITYINIT);
}

std::optional<QJsonObject> H5Tool::getBarrageToJS(const std::optional<QJsonObject>& barrage) {
    if (!barrage)
        return std::nullopt;
    QJsonObject content = withIdentity({});
    content["barrage"] = *barrage;
    return envelope(content, RVH5EVENT_NTJ_BARRAGE);
}

std::optional<QJsonObject> H5Tool::getCaptchaToJS(const std::optional<QJsonObject>& result) {
    if (!result)
        return std::nullopt;
    return envelope(withIdentity(*result), RVH5EVENT_NTJ_CAPTCHA);
}

std::optional<QJsonObject> H5Tool::getAlertResultToJS(const std::optional<QJsonObject>& result) {
    if (!result)
        return std::nullopt;
    QJsonObject content = withIdentity({});
    content["alert_reulst"] = *result;
    return envelope(content, RVH5EVENT_NTJ_ALERT_RESULT);
}

std::optional<QJsonObject> H5Tool::getBridgeToOhterToJS(const std::optional<QJsonObject>& content) {
    if (!content)
        return std::nullopt;
    return envelope(*content, RVH5EVENT_NTJ_BRIDGE_TO_OTHER);
}

QString H5Tool::toText(const QJsonObject& envelope) {
    return QString::fromUtf8(QJsonDocument(envelope).toJson(QJsonDocument::Indented));
}

}  // namespace rovane
