#include "Network/ApiRequest.h"

#include "App/State/RVAPIConfig.h"
#include "App/State/RVSession.h"
#include "Common/Model/DeviceTool.h"
#include "Network/RVNetWorkManager.h"
#include "Platform/Random.h"

namespace rovane {
namespace {

constexpr int kSystemCode = 1;

QByteArray encoded(const Parameters& parameters) {
    QByteArrayList pairs;
    for (const auto& [name, value] : parameters) {
        if (value.text)
            pairs += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(*value.text);
    }
    return pairs.join('&');
}

bool hasParameter(const Parameters& parameters, const QString& name) {
    return std::ranges::find(parameters, name, &Parameters::value_type::first) != parameters.end();
}

const QString& token() {
    return RVSession::shared().user().token;
}

}  // namespace

QString pathSegment(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, ","));
}

ApiRequest ApiRequest::get(const QString& path, const std::vector<WireValue>& arguments) {
    const QStringList pieces = path.split("{}");
    Q_ASSERT(countOf(pieces) == countOf(arguments) + 1);
    ApiRequest request;
    request.path_ = pieces.first();
    for (int index = 0; index < countOf(arguments); ++index)
        request.path_ += pathSegment(arguments[index].text.value_or(QString())) + pieces[index + 1];
    return request;
}

ApiRequest ApiRequest::post(const QString& path, const std::vector<WireValue>& arguments) {
    return get(path, arguments).asPost();
}

ApiRequest ApiRequest::outside(const QString& address) {
    ApiRequest request;
    request.path_ = address;
    request.isOutside_ = true;
    return request.direct();
}

int ApiRequest::cacheBuster() {
    return Random::below(100'000);
}

ApiRequest& ApiRequest::asPost() {
    isPost_ = true;
    return *this;
}

ApiRequest& ApiRequest::with(const QString& name, const WireValue& value) {
    parameters_.emplace_back(name, value);
    return *this;
}

ApiRequest& ApiRequest::with(const Parameters& parameters) {
    parameters_.insert(parameters_.end(), parameters.begin(), parameters.end());
    return *this;
}

ApiRequest& ApiRequest::withInPath(const QString& name, const WireValue& value) {
    pathParameters_.emplace_back(name, value);
    return *this;
}

ApiRequest& ApiRequest::withJpeg(const QString& fileName, const QByteArray& bytes) {
    fileName_ = fileName;
    fileBytes_ = bytes;
    return direct();
}

ApiRequest& ApiRequest::withSid() {
    return token().isEmpty() ? *this : withSidOrEmpty();
}

ApiRequest& ApiRequest::withSidOrEmpty() {
    return with("sid", token());
}

ApiRequest& ApiRequest::withSidInPath() {
    return withInPath("sid", token());
}

ApiRequest& ApiRequest::withUid() {
    const QString& uid = RVSession::shared().user().uid;
    return uid.isEmpty() ? *this : with("uid", uid);
}

ApiRequest& ApiRequest::cached(bool useCache) {
    cached_ = useCache;
    return *this;
}

ApiRequest& ApiRequest::silent() {
    silent_ = true;
    return *this;
}

ApiRequest& ApiRequest::direct() {
    direct_ = true;
    return *this;
}

ApiRequest& ApiRequest::timeOut(Duration duration) {
    timeOut_ = duration;
    return *this;
}

void ApiRequest::send(const Callbacks& callbacks) const {
    RVNetWorkManager::shared().send(*this, callbacks);
}

QUrl ApiRequest::url() const {
    Parameters query = pathParameters_;
    if (!direct_) {
        for (const auto& common : Parameters{{"os", kSystemCode}, {"ver", DeviceTool::appVersion()}}) {
            if (isPost_ || !hasParameter(parameters_, common.first))
                query.push_back(common);
        }
    }
    if (!isPost_)
        query.insert(query.end(), parameters_.begin(), parameters_.end());

    const QStringList segments = path_.split('/');
    if (!isOutside_ && (segments.contains(".") || segments.contains("..")))
        return {};
    QString address = isOutside_ ? path_ : RVAPIConfig::shared().apiBaseUrl() + '/' + path_;
    if (const QByteArray text = encoded(query); !text.isEmpty())
        address += (address.contains('?') ? '&' : '?') + text;
    const QUrl url(address);
    return url.scheme() == "http" || url.scheme() == "https" ? url : QUrl();
}

QByteArray ApiRequest::formBody() const {
    return encoded(parameters_);
}

}  // namespace rovane
