#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <vector>

namespace rovane {

/// A JSON value that is read tolerantly: what is missing, null or of another type reads as empty.
class Json {
public:
    Json() = default;
    Json(QJsonValue value) : value_(std::move(value)) {}
    Json(const QJsonObject& object) : value_(object) {}
    Json(const QJsonArray& array) : value_(array) {}

    /// Null when the text is not a JSON object or array.
    static Json parse(const QByteArray& text);
    /// Null unless the text is strict Base64 of such JSON.
    static Json parseBase64(const QString& text);

    Json operator[](QStringView key) const { return value_[key]; }
    Json operator[](const char* key) const { return value_[QLatin1String(key)]; }
    Json at(int index) const { return value_[index]; }

    /// Missing or null.
    bool isNull() const { return value_.isNull() || value_.isUndefined(); }
    bool isObject() const { return value_.isObject(); }
    bool isArray() const { return value_.isArray(); }

    /// A number gives its decimal text; the text "null" is empty.
    QString safeString() const;
    /// A text gives the number that it begins with. Values out of range are clamped.
    qint64 safeInteger() const;
    int safeInt() const;
    double safeFloat() const;
    bool safeBool() const;
    std::vector<Json> safeArray() const;
    QJsonObject safeDict() const { return value_.toObject(); }

    QJsonValue value() const { return value_; }
    QByteArray toBytes() const;

private:
    QJsonValue value_;
};

/// One record for each object of an array.
template <class Record>
std::vector<Record> listOf(const Json& array) {
    std::vector<Record> records;
    for (const Json& element : array.safeArray()) {
        if (element.isObject())
            records.push_back(Record::fromJson(element));
    }
    return records;
}

/// The number that a text begins with, or 0.
qint64 integerValue(const QString& text);

}  // namespace rovane
