#include "Common/Model/CommonFunc.h"

#include "Platform/Clock.h"
#include "Platform/Random.h"
#include "Records/Json.h"
#include "Records/Text.h"

#include <QCryptographicHash>
#include <QUrl>

namespace rovane::CommonFunc {

bool isEmptyString(const QString& text) {
    return isBlank(text);
}

QString MD5Hash(const QString& text) {
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
}

QString getAskID() {
    return Clock::now().toString("yyyyMMdd") + QString::number(Random::below(INT_MAX));
}

QString dateEncode(const QString& text, const QString& key) {
    QByteArray scrambled;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const char16_t shift = key.isEmpty() ? 0 : key[index % key.size()].unicode();
        scrambled += static_cast<char>(text[index].unicode() + shift);
    }
    return scrambled.toBase64();
}

qint64 getGirlCodeByEmot(const QString& text) {
    for (const QString& entry : text.split(';')) {
        const QStringList parts = entry.split('#');
        if (parts.size() >= 2 && integerValue(parts[0]) == 1)
            return integerValue(parts[1]);
    }
    return 0;
}

QMap<QString, QString> getURLParams(const QString& address) {
    QMap<QString, QString> params;
    for (const QString& pair : address.section('?', 1).split('&')) {
        if (const QStringList parts = pair.split('='); parts.size() == 2)
            params[parts[0]] = parts[1];
    }
    return params;
}

QString addQueryParams(const QString& address, const QMap<QString, QString>& params) {
    QString result = address;
    for (const auto& [name, value] : params.asKeyValueRange()) {
        if (!name.isEmpty() && !value.isEmpty())
            result += (result.contains('?') ? '&' : '?') + QUrl::toPercentEncoding(name) + '=' +
                      QUrl::toPercentEncoding(value);
    }
    return result;
}

QString deleteParameter(const QString& name, const QString& address) {
    QStringList pairs = address.section('?', 1).split('&');
    if (pairs.removeIf([&](const QString& pair) { return pair.startsWith(name + '='); }) == 0)
        return address;
    const QString base = address.section('?', 0, 0);
    return pairs.isEmpty() ? base : base + '?' + pairs.join('&');
}

void showTip(const QString& text) {
    Prompter::shared().showTip(text);
}

void showAlert(const QString& text) {
    showAlert("提示", text);
}

void showAlert(const QString& title, const QString& message) {
    Prompter::shared().showAlert(title, message, {"确定"}, {});
}

void showConfirm(const QString& title, const QString& message, Owner owner, Action confirmed,
                 Action cancelled) {
    Prompter::shared().showAlert(title, message, {"取消", "确定"}, [=](int index) {
        if (owner.isAlive())
            callIfSet(index == 1 ? confirmed : cancelled);
    });
}

void showHudTips(const QString& text, HudType type) {
    constexpr qsizetype lineLength = 10;
    QStringList lines;
    for (qsizetype start = 0; start < text.size(); start += lineLength)
        lines += text.mid(start, lineLength);
    Prompter::shared().showHud(lines.join('\n'), type);
}

void hudTipsDismiss() {
    Prompter::shared().dismissHud();
}

}  // namespace rovane::CommonFunc
