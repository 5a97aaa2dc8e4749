#include "Web/Model/PlatformHosts.h"

#include "App/State/RVAPIConfig.h"
#include "App/State/RVSession.h"
#include "Common/Model/CommonFunc.h"

namespace rovane::PlatformHosts {
namespace {

constexpr auto kTokenName = "sid";

/// The host and the port that an address reaches, the port being the scheme's own when it names none.
QString placeOf(const QUrl& address) {
    const int port = address.port(address.scheme() == "https" ? 443 : 80);
    return address.host().toLower() + ':' + QString::number(port);
}

QStringList platformPlaces() {
    const RVAPIConfig& config = RVAPIConfig::shared();
    QStringList places;
    for (const Json& host : config.setting("platformHosts").safeArray()) {
        const QString text = host.safeString();
        places << placeOf(QUrl(text.contains("://") ? text : "http://" + text));
    }
    if (places.isEmpty())
        places << placeOf(QUrl(config.baseUrl())) << placeOf(QUrl(config.mobileSite()));
    return places;
}

}  // namespace

bool isPlatformAddress(const QUrl& address) {
    return (address.scheme() == "http" || address.scheme() == "https") && !address.host().isEmpty() &&
           platformPlaces().contains(placeOf(address));
}

QString withToken(const QString& address) {
    const RVSession& session = RVSession::shared();
    if (!session.isLogin() || !isPlatformAddress(QUrl(address)) ||
        !CommonFunc::isEmptyString(CommonFunc::getURLParams(address).value(kTokenName)))
        return address;
    // An empty "sid" counts as none, and goes, so that the address holds one token only.
    return CommonFunc::addQueryParams(CommonFunc::deleteParameter(kTokenName, address),
                                      {{kTokenName, session.user().token}});
}

bool isLoadable(const QString& address) {
    static const QStringList kRefusedSchemes{"file", "javascript", "qrc"};
    const QUrl url(address.trimmed());
    return url.isValid() && !url.scheme().isEmpty() && !url.isLocalFile() &&
           !kRefusedSchemes.contains(url.scheme());
}

bool isWebAddress(const QString& address) {
    const QUrl url(address.trimmed());
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

}  // namespace rovane::PlatformHosts
