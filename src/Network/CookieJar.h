#pragma once

#include <QNetworkCookieJar>

namespace rovane {

/// Cookies identify the user to many endpoints, so they are kept across starts, in the secret store.
class CookieJar : public QNetworkCookieJar {
public:
    CookieJar();

    bool setCookiesFromUrl(const QList<QNetworkCookie>& cookies, const QUrl& url) override;
    void clear();

private:
    void save() const;
};

}  // namespace rovane
