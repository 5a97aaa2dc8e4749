#include "Common/Model/Formats.h"

#include "Platform/Clock.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace rovane {
namespace {

constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

QString twoDigits(qint64 number) {
    return QString::number(number).rightJustified(2, '0');
}

}  // namespace

QString getNumberFormat(qint64 count) {
    if (count < 10'000)
        return QString::number(count);
    const auto value = static_cast<float>(count);
    return value >= 1e8F ? QString::number(value / 1e8F, 'f', 1) + "亿"
                         : QString::number(value / 1e4F, 'f', 1) + "万";
}

QString getByteSizeFormat(qint64 bytes) {
    static constexpr std::array units{"B", "KB", "MB", "GB"};
    auto size = static_cast<double>(bytes);
    size_t unit = 0;
    for (; size > 1024 && unit + 1 < units.size(); ++unit)
        size /= 1024;
    return QString::number(size, 'f', 1) + units[unit];
}

QString countDown(qint64 seconds) {
    const qint64 hours = seconds % kDay / kHour;
    const QString rest = QString("%1:%2").arg(seconds % kHour / kMinute).arg(twoDigits(seconds % kMinute));
    return hours > 0 ? QString("%1:%2").arg(hours).arg(rest) : rest;
}

QString clockText(qint64 seconds) {
    const QString rest = twoDigits(seconds % kHour / kMinute) + ':' + twoDigits(seconds % kMinute);
    return seconds >= kHour ? twoDigits(seconds / kHour) + ':' + rest : rest;
}

QString lessSecondToDay(qint64 seconds) {
    QString text = QString("%1分").arg(seconds % kHour / kMinute);
    if (seconds >= kHour)
        text.prepend(QString("%1小时").arg(seconds % kDay / kHour));
    if (seconds >= kDay)
        text.prepend(QString("%1天").arg(seconds / kDay));
    return text;
}

QString formartDateInput(qint64 seconds, const QString& format) {
    return seconds == 0 ? QString() : QDateTime::fromSecsSinceEpoch(seconds).toString(format);
}

QDateTime dateFromString(const QString& text) {
    return QDateTime::fromString(text, "yyyy-MM-dd HH:mm:ss");
}

qint64 daysBetweenCurrentDateAndDate(const QDateTime& date) {
    return Clock::now().date().daysTo(date.date());
}

QColor colorWithHexString(const QString& text) {
    static const QRegularExpression sixDigits("\\A[0-9a-fA-F]{6}\\z");
    return sixDigits.match(text).hasMatch() ? QColor('#' + text) : QColor();
}

QString hexValuesFromUIColor(const QColor& color) {
    return color.isValid() ? color.name().sliced(1) : QString();
}

quint32 iptoint(const QString& address) {
    bool valid = false;
    const quint32 number = QHostAddress(address).toIPv4Address(&valid);
    return valid ? number : 0xFFFF'FFFF;
}

}  // namespace rovane
