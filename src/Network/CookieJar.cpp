#include "Network/CookieJar.h"

#include "Platform/SecretStore.h"

#include <QNetworkCookie>

namespace rovane {
namespace {

constexpr auto kSecretKey = "cookies";

}  // namespace

CookieJar::CookieJar() {
    QList<QNetworkCookie> cookies;
    for (const QString& line : SecretStore::shared().read(kSecretKey).split('\n', Qt::SkipEmptyParts))
        cookies += QNetworkCookie::parseCookies(line.toUtf8());
    setAllCookies(cookies);
}

bool CookieJar::setCookiesFromUrl(const QList<QNetworkCookie>& cookies, const QUrl& url) {
    const bool added = QNetworkCookieJar::setCookiesFromUrl(cookies, url);
    save();
    return added;
}

void CookieJar::clear() {
    setAllCookies({});
    save();
}

void CookieJar::save() const {
    QByteArrayList lines;
    for (const QNetworkCookie& cookie : allCookies())
        lines += cookie.toRawForm();
    SecretStore::shared().write(kSecretKey, lines.join('\n'));
}

}  // namespace rovane
