#include "Network/CookieJar.h"

#include "App/State/RVSession.h"
#include "Platform/SecretStore.h"

#include <QNetworkCookie>

namespace rovane {
namespace {

constexpr auto kSecretKey = "cookies";

}  // namespace

CookieJar::CookieJar() {
    // The cookies are the signed-in user's, and stored apart from the user: a start that finds no user, as
    // after a sign-in that was cut off half-stored, keeps none.
    if (!RVSession::shared().isLogin()) {
        clear();
        return;
    }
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
