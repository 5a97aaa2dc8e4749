#pragma once

#include "Network/Callbacks.h"
#include "Platform/Clock.h"

#include <QLocale>
#include <QStringList>
#include <QUrl>

namespace rovane {

/// A text or a number in a path, a query or a form. One that is missing leaves its parameter out.
struct WireValue {
    std::optional<QString> text;

    WireValue(const QString& value) : text(value) {}
    WireValue(const char* value) : text(value) {}
    WireValue(const std::optional<QString>& value) : text(value) {}
    WireValue(std::integral auto value) : text(QString::number(value)) {}
    WireValue(double value) : text(QString::number(value, 'g', QLocale::FloatingPointShortest)) {}
};

using Parameters = std::vector<std::pair<QString, WireValue>>;

/// The text escaped so that it stays one segment of a path, whatever it holds: a list of ids keeps its
/// commas.
QString pathSegment(const QString& text);

/// Builds a request, and does all the escaping:
///
///     ApiRequest::get("static/v2.1/gifts/{}.json", {roomId}).send(callbacks);
class ApiRequest {
public:
    /// Each "{}" of the path takes the next argument, escaped so that it stays within its segment.
    static ApiRequest get(const QString& path, const std::vector<WireValue>& arguments = {});
    static ApiRequest post(const QString& path, const std::vector<WireValue>& arguments = {});
    /// A GET, or with `asPost` a POST, of an absolute address. It is `direct`.
    static ApiRequest outside(const QString& address);
    /// A number for "_rand", which keeps caches on the way from answering.
    static int cacheBuster();

    ApiRequest& asPost();
    /// Travels in a GET's query or a POST's body.
    ApiRequest& with(const QString& name, const WireValue& value);
    ApiRequest& with(const Parameters& parameters);
    /// Travels in the query, whatever the verb.
    ApiRequest& withInPath(const QString& name, const WireValue& value);
    /// Makes the body multipart, with one JPEG part named "file".
    ApiRequest& withJpeg(const QString& fileName, const QByteArray& bytes);

    /// The user's token as "sid"; left out for a guest.
    ApiRequest& withSid();
    ApiRequest& withSidOrEmpty();
    ApiRequest& withSidInPath();
    /// The user's id as "uid"; left out for a guest.
    ApiRequest& withUid();

    /// First hands a stored reply to `success`, and stores the fresh one.
    ApiRequest& cached(bool useCache = true);
    /// A GET's reply goes to `success` whatever its code.
    ApiRequest& silent();
    /// Adds no common parameters, and signs nobody out.
    ApiRequest& direct();
    ApiRequest& timeOut(Duration duration);

    void send(const Callbacks& callbacks) const;

    /// Without the query. It is also the key of the reply cache.
    QString path() const { return path_; }

private:
    friend class RVNetWorkManager;

    /// Empty when the request must not be sent.
    QUrl url() const;
    QByteArray formBody() const;
    bool isMultipart() const { return !fileName_.isEmpty(); }

    QString path_;
    bool isPost_ = false;
    bool isOutside_ = false;
    Parameters pathParameters_;
    Parameters parameters_;
    QString fileName_;
    QByteArray fileBytes_;
    bool cached_ = false;
    bool silent_ = false;
    bool direct_ = false;
    Duration timeOut_ = 6s;
};

}  // namespace rovane
