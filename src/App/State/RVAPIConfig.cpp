#include "App/State/RVAPIConfig.h"

#include "App/State/RVSettings.h"

#include <QUrl>

namespace rovane {
namespace {

/// The environment that an ad-hoc build starts in: "0" for beta; "1", or none, for production.
const DefaultsSetting<QString> kIsProduction{"isProduction"};

}  // namespace

RVAPIConfig::RVAPIConfig(QJsonObject settings)
    : settings_(std::move(settings)),
      productionApiUrl_(apiBaseUrl()),
      isBeta_(isAdhoc() && RVSettings::value(kIsProduction) == "0") {
    if (!isBeta_)
        return;
    const QJsonObject beta = setting("beta").safeDict();
    for (auto entry = beta.begin(); entry != beta.end(); ++entry)
        settings_[entry.key()] = *entry;
}

QString RVAPIConfig::problemWith(const QJsonObject& settings) {
    for (const QString key : {"apiBaseUrl", "baseUrl"}) {
        const QUrl url(settings[key].toString());
        if (url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
            return QString("\"%1\" must be an http or https address").arg(key);
    }
    return {};
}

QString RVAPIConfig::mobileSite() const {
    const QString site = address("mobileUrl");
    return site.isEmpty() ? baseUrl() : site;
}

QString RVAPIConfig::roomActiveUrl() const {
    return mobileSite() + "/act/appBase/html/room_active_new.html";
}

void RVAPIConfig::toProduction(bool production) {
    RVSettings::shared().setValue(kIsProduction, QString(production ? "1" : "0"));
}

QString RVAPIConfig::address(const char* key) const {
    const QString text = setting(key).safeString();
    return text.endsWith('/') ? text.chopped(1) : text;
}

}  // namespace rovane
