#pragma once

#include "Network/ApiRequest.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace rovane {

class CookieJar;

/// The API client. Features reach it through their endpoint wrappers and `ApiRequest::send`.
class RVNetWorkManager : public QObject, public Service<RVNetWorkManager> {
public:
    RVNetWorkManager();

    void send(const ApiRequest& request, const Callbacks& callbacks);
    /// Hands over the body as it came.
    void sendRaw(const ApiRequest& request, const RawCallbacks& callbacks);
    void getOther(const QString& address, const Parameters& parameters, const RawCallbacks& callbacks);

    /// Fails the running requests whose address begins with this path or address.
    void cancelRequestWithURL(const QString& pathOrAddress);
    void clearCookies();
    bool online() const;
    int requestsRunning() const { return countOf(running_); }

private:
    QNetworkReply* start(const ApiRequest& request, const QUrl& url);
    /// A reply to an earlier user is not cached, and does not sign the present one out.
    void dispatch(const ApiRequest& request, const Json& reply, bool sameUser, const Callbacks& callbacks);
    void abortWhere(const std::function<bool(const QNetworkReply*)>& matches);

    QNetworkAccessManager* network_;
    CookieJar* cookies_;
    std::vector<QNetworkReply*> running_;
};

}  // namespace rovane
