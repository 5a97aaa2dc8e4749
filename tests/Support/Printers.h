#pragma once

#include <QDebug>
#include <QMap>
#include <QString>

#include <ostream>

// How GoogleTest shows Qt's values in a failure.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << QDebug::toString(bytes).toStdString();
}

inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << QDebug::toString(rect).toStdString();
}

inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << QDebug::toString(size).toStdString();
}

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

inline void PrintTo(const QMap<QString, QString>& fields, std::ostream* out) {
    for (const auto& [name, value] : fields.asKeyValueRange())
        *out << name.toStdString() << '=' << value.toStdString() << ' ';
}
