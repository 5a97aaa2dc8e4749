#include "Network/RVNetWorkManager.h"

#include "App/State/RVAPIConfig.h"
#include "App/State/RVSession.h"
#include "App/State/StoredRecords.h"
#include "Common/Model/Downloads.h"
#include "Common/Model/Notifications.h"
#include "Network/CookieJar.h"
#include "Platform/Device.h"
#include "Platform/ProblemReportKit.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace rovane {
namespace {

constexpr int kSignInInvalid = 100;
/// Far more than any reply of the API or any skin's archive holds.
constexpr qint64 kLargestReply = 16 << 20;
constexpr auto kUserAgent = "Rovane Api Client";
constexpr auto kSilentUserAgent = "Rovane";

QHttpPart formPart(const QString& disposition, const QByteArray& body) {
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; " + disposition);
    part.setBody(body);
    return part;
}

std::unique_ptr<QHttpMultiPart> multipartBody(const Parameters& fields, const QString& fileName,
                                              const QByteArray& jpeg) {
    auto body = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    for (const auto& [name, value] : fields) {
        if (value.text)
            body->append(formPart(QString("name=\"%1\"").arg(name), value.text->toUtf8()));
    }
    QHttpPart file = formPart(QString("name=\"file\"; filename=\"%1\"").arg(fileName), jpeg);
    file.setHeader(QNetworkRequest::ContentTypeHeader, "image/jpeg");
    body->append(file);
    return body;
}

/// A form that the network layer can read only once. Qt sends a request again by itself when a kept-alive
/// connection closes before the reply has begun, though the server may have carried the request out: a
/// purchase would be made twice. This body cannot be rewound for that, so the request fails instead, as
/// one that changes something must (RFC 9110, 9.2.2).
class FormReadOnce : public QIODevice {
public:
    explicit FormReadOnce(QByteArray form) : form_(std::move(form)) { open(ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return form_.size() - sent_ + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 most) override {
        if (sent_ == form_.size())
            return -1;
        const qint64 count = std::min(most, form_.size() - sent_);
        std::copy_n(form_.constData() + sent_, count, data);
        sent_ += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray form_;
    qint64 sent_ = 0;
};

/// A reply that has met an error is already ending: aborting it as well would report a second error. One
/// that is aborted goes at once, so that what Qt had queued for it before, such as its status and error,
/// goes with it instead of being reported after its end.
void abortUnlessEnding(QNetworkReply* reply) {
    if (!reply->isRunning() || reply->error() != QNetworkReply::NoError)
        return;
    reply->abort();
    delete reply;
}

}  // namespace

RVNetWorkManager::RVNetWorkManager() : network_(new QNetworkAccessManager(this)), cookies_(new CookieJar) {
    network_->setCookieJar(cookies_);
    network_->setAutoDeleteReplies(true);
    connect(&Device::shared(), &Device::networkChanged, this, [this] {
        if (!online())
            abortWhere([](const QNetworkReply*) { return true; });
    });
}

void RVNetWorkManager::send(const ApiRequest& request, const Callbacks& callbacks) {
    Q_ASSERT_X(callbacks.isEmpty() || callbacks.owner.isNamed(), "send", "callbacks need an owner");
    const Json stored = request.cached_ ? CachedReply{request.path()}.value() : Json();
    if (stored.isObject())
        callbacks.succeed(stored);
    sendRaw(request, {
                         .owner = this,
                         .success =
                             [=, this, sender = RVSession::shared().user().token](const QByteArray& body) {
                                 dispatch(request, Json::parse(body),
                                          sender == RVSession::shared().user().token, callbacks);
                             },
                         .failure = [callbacks] { callbacks.fail(); },
                     });
}

void RVNetWorkManager::sendRaw(const ApiRequest& request, const RawCallbacks& callbacks) {
    const auto fail = [callbacks] {
        if (callbacks.owner.isAlive())
            callIfSet(callbacks.failure);
    };
    const QUrl url = request.url();
    if (url.isEmpty() || !online()) {
        QMetaObject::invokeMethod(this, fail, Qt::QueuedConnection);
        return;
    }

    QNetworkReply* reply = running_.emplace_back(start(request, url));
    limitReply(reply, kLargestReply);
    Clock::after(request.timeOut_, reply, [reply] { abortUnlessEnding(reply); });
    connect(reply, &QNetworkReply::finished, this, [=, this] {
        std::erase(running_, reply);
        if (reply->error() != QNetworkReply::NoError)
            fail();
        else if (callbacks.owner.isAlive())
            callIfSet(callbacks.success, reply->readAll());
    });
}

void RVNetWorkManager::getOther(const QString& address, const Parameters& parameters,
                                const RawCallbacks& callbacks) {
    sendRaw(ApiRequest::outside(address).with(parameters), callbacks);
}

void RVNetWorkManager::cancelRequestWithURL(const QString& pathOrAddress) {
    if (pathOrAddress.isEmpty())
        return;
    const QString base = RVAPIConfig::shared().apiBaseUrl();
    const QString prefix = pathOrAddress.startsWith(base) ? pathOrAddress : base + '/' + pathOrAddress;
    abortWhere([&](const QNetworkReply* reply) {
        const bool matches = reply->url().toString().startsWith(prefix);
        // The query is left out because it may hold the token.
        if (matches)
            ProblemReportKit::shared().log("取消请求:" + reply->url().toString(QUrl::RemoveQuery));
        return matches;
    });
}

void RVNetWorkManager::clearCookies() {
    cookies_->clear();
}

bool RVNetWorkManager::online() const {
    return Device::shared().network() != NetworkKind::None;
}

QNetworkReply* RVNetWorkManager::start(const ApiRequest& request, const QUrl& url) {
    QNetworkRequest head(url);
    if (request.isOutside_)
        withoutCookies(head);
    if (request.isMultipart()) {
        auto body = multipartBody(request.parameters_, request.fileName_, request.fileBytes_);
        QNetworkReply* reply = network_->post(head, body.get());
        body.release()->setParent(reply);
        return reply;
    }
    if (!request.isOutside_)
        head.setHeader(QNetworkRequest::UserAgentHeader, request.silent_ ? kSilentUserAgent : kUserAgent);
    if (!request.isPost_)
        return network_->get(head);
    head.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    const QByteArray form = request.formBody();
    head.setHeader(QNetworkRequest::ContentLengthHeader, form.size());
    // Unbuffered, the network layer reads the form from the device itself, and cannot send it twice.
    head.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto body = std::make_unique<FormReadOnce>(form);
    QNetworkReply* reply = network_->post(head, body.get());
    body.release()->setParent(reply);
    return reply;
}

void RVNetWorkManager::dispatch(const ApiRequest& request, const Json& reply, bool sameUser,
                                const Callbacks& callbacks) {
    if (!reply.isObject())
        return callbacks.fail();
    const qint64 code = reply["code"].safeInteger();
    if (code == 0 || (request.silent_ && !request.isPost_)) {
        if (request.cached_ && sameUser)
            CachedReply{request.path()}.keep(reply);
        return callbacks.succeed(reply);
    }
    if (code == kSignInInvalid && !request.direct_ && sameUser)
        emit Notifications::shared().userSignInvalid();
    callbacks.refuse(reply);
}

void RVNetWorkManager::abortWhere(const std::function<bool(const QNetworkReply*)>& matches) {
    // Aborting calls back, which may start and end other requests.
    for (QNetworkReply* reply : std::vector(running_)) {
        if (matches(reply))
            abortUnlessEnding(reply);
    }
}

}  // namespace rovane
