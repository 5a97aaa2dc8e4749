#include "Common/Model/Downloads.h"

#include <QNetworkReply>

namespace rovane {

void limitReply(QNetworkReply* reply, qint64 largest) {
    // At each piece that arrives: Qt reports the progress only a few times a second.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, largest] {
        if (reply->bytesAvailable() > largest)
            reply->abort();
    });
}

void withoutCookies(QNetworkRequest& request) {
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
}

}  // namespace rovane
