#include "Records/Json.h"

#include <QJsonDocument>
#include <QLocale>

#include <cmath>
#include <cstdlib>

namespace rovane {

Json Json::parse(const QByteArray& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (document.isArray())
        return document.array();
    return document.isObject() ? Json(document.object()) : Json();
}

Json Json::parseBase64(const QString& text) {
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? parse(*decoded) : Json();
}

QString Json::safeString() const {
    if (value_.isString()) {
        const QString text = value_.toString();
        return text == u"null" ? QString() : text;
    }
    if (value_.isBool())
        return value_.toBool() ? "1" : "0";
    if (!value_.isDouble())
        return {};
    if (const qint64 whole = value_.toInteger(); whole != 0)
        return QString::number(whole);
    return QString::number(value_.toDouble(), 'f', QLocale::FloatingPointShortest);
}

qint64 Json::safeInteger() const {
    if (value_.isString())
        return integerValue(value_.toString());
    if (const qint64 whole = value_.toInteger(); whole != 0)
        return whole;
    constexpr double largest = 9e18;
    return static_cast<qint64>(std::clamp(safeFloat(), -largest, largest));
}

int Json::safeInt() const {
    return static_cast<int>(std::clamp<qint64>(safeInteger(), INT_MIN, INT_MAX));
}

double Json::safeFloat() const {
    if (value_.isBool())
        return value_.toBool() ? 1 : 0;
    const double number = value_.isString() ? value_.toString().toDouble() : value_.toDouble();
    return std::isfinite(number) ? number : 0;
}

bool Json::safeBool() const {
    const QString text = value_.toString().trimmed();
    return text.startsWith('t', Qt::CaseInsensitive) || text.startsWith('y', Qt::CaseInsensitive) ||
           safeInteger() != 0;
}

std::vector<Json> Json::safeArray() const {
    const QJsonArray array = value_.toArray();
    std::vector<Json> elements;
    elements.reserve(array.size());
    for (const QJsonValue element : array)
        elements.emplace_back(element);
    return elements;
}

QByteArray Json::toBytes() const {
    return (isArray() ? QJsonDocument(value_.toArray()) : QJsonDocument(safeDict()))
        .toJson(QJsonDocument::Compact);
}

qint64 integerValue(const QString& text) {
    return std::strtoll(text.toLatin1().constData(), nullptr, 10);
}

}  // namespace rovane
