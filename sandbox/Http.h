#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QStringList>

namespace sandbox {

using Fields = QMap<QString, QString>;

struct Upload {
    QString fileName;
    QString contentType;
    QByteArray bytes;
};

struct Request {
    QString method;
    /// As it came over the wire, with the query.
    QString target;
    /// Decoded, without the leading slash.
    QString path;
    Fields query;
    Fields form;
    Fields cookies;
    /// By lower-case name.
    Fields headers;
    QMap<QString, Upload> files;
    /// As it came, before any decoding.
    QByteArray body;
    /// What the route's "{}" matched.
    QStringList captures;

    bool has(const QString& name) const { return form.contains(name) || query.contains(name); }
    QString value(const QString& name) const { return form.value(name, query.value(name)); }
    /// Refuses the request when the field is missing or empty.
    QString required(const QString& name) const;
    int capture(int index) const { return captures.value(index).toInt(); }
};

/// With its character set named, a reply goes out as it is: the server library compresses a bare
/// "application/json" for a client that takes Brotli, at Brotli's slowest setting, which took 2 to 3 ms of
/// a connection's thread for a reply of a kilobyte.
inline constexpr auto kJsonType = "application/json; charset=utf-8";

struct Response {
    QByteArray body;
    QString contentType = kJsonType;
    int status = 200;
    Fields headers;
    /// Breaks the connection in the middle of the body.
    bool broken = false;
};

/// A route throws this to answer with an error code.
struct Refusal {
    QString message;
    int code = 1;
};

inline constexpr int kSignInInvalid = 100;

Response ok(const QJsonValue& data = QJsonObject());
/// With a message for the person, as some replies of success carry.
Response ok(const QJsonValue& data, const QString& message);
Response refused(const QString& message, int code = 1);
/// Base64 of the JSON text, as nested configuration travels.
QString packed(const QJsonObject& object);

/// One page, counted from 1, of the items, each turned into JSON.
template <class Items, class ToJson>
QJsonArray pageOf(const Items& items, int pageSize, int page, ToJson toJson) {
    QJsonArray array;
    const qint64 first = qint64{pageSize} * (qint64{page} - 1);
    for (qint64 index = 0; const auto& item : items) {
        if (index >= first && index < first + pageSize)
            array.append(toJson(item));
        ++index;
    }
    return array;
}

}  // namespace sandbox
