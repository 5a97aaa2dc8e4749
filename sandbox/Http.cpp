#include "sandbox/Http.h"

#include <QJsonDocument>

namespace sandbox {
namespace {

Response envelope(int code, const QString& message, const QJsonValue& data) {
    return {QJsonDocument(QJsonObject{{"code", code}, {"message", message}, {"data", data}})
                .toJson(QJsonDocument::Compact)};
}

}  // namespace

QString Request::required(const QString& name) const {
    if (value(name).isEmpty())
        throw Refusal{"缺少参数 " + name};
    return value(name);
}

Response ok(const QJsonValue& data) {
    return envelope(0, "OK", data);
}

Response ok(const QJsonValue& data, const QString& message) {
    return envelope(0, message, data);
}

Response refused(const QString& message, int code) {
    return envelope(code, message, QJsonObject());
}

QString packed(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toBase64();
}

}  // namespace sandbox
