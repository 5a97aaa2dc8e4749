#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>

namespace rovane {

/// 9999, 1.2万, 3.4亿
QString getNumberFormat(qint64 count);
/// 512.0B, 1.5MB
QString getByteSizeFormat(qint64 bytes);
/// 1:5:09 from an hour on, else 5:09. Whole days are dropped.
QString countDown(qint64 seconds);
/// 01:05:09 from an hour on, else 05:09.
QString clockText(qint64 seconds);
/// 2天3小时4分, without the leading units that are 0.
QString lessSecondToDay(qint64 seconds);

inline const QString dateFormatString = "yyyy-MM-dd";
/// A Unix time as local text; empty for 0.
QString formartDateInput(qint64 seconds, const QString& format);
/// From "yyyy-MM-dd HH:mm:ss" in local time; invalid when the text is not of that form.
QDateTime dateFromString(const QString& text);
/// Calendar days from today to the date; negative for the past.
qint64 daysBetweenCurrentDateAndDate(const QDateTime& date);

/// From exactly six hexadecimal digits; otherwise invalid.
QColor colorWithHexString(const QString& text);
QString hexValuesFromUIColor(const QColor& color);

/// A dotted IPv4 address, first number highest; all ones when it is not one.
quint32 iptoint(const QString& address);

}  // namespace rovane
