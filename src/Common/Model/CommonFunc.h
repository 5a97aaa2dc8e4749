#pragma once

#include "Common/Model/Prompter.h"

#include <QMap>

/// Helpers for all features. Those that need a view are in Common/View/Messages.h.
namespace rovane::CommonFunc {

/// Whether the text holds nothing but spaces.
bool isEmptyString(const QString& text);
QString MD5Hash(const QString& text);
/// Today's date followed by a random number.
QString getAskID();
/// The keyed scramble of purchase requests, in Base64.
QString dateEncode(const QString& text, const QString& key);
/// The mascot emoticon mask, from a text such as "2#7;1#255".
qint64 getGirlCodeByEmot(const QString& text);

/// The query's pairs as they are written, without percent-decoding.
QMap<QString, QString> getURLParams(const QString& address);
/// Leaves out pairs with an empty name or value.
QString addQueryParams(const QString& address, const QMap<QString, QString>& params);
QString deleteParameter(const QString& name, const QString& address);

/// At the bottom of the screen, over whatever page shows.
void showTip(const QString& text);
void showAlert(const QString& text);
void showAlert(const QString& title, const QString& message);
/// "取消" and "确定".
void showConfirm(const QString& title, const QString& message, Owner owner, Action confirmed,
                 Action cancelled = {});
/// Over the whole screen, which takes no touches meanwhile. All but `Busy` go after two seconds.
void showHudTips(const QString& text, HudType type);
void hudTipsDismiss();

}  // namespace rovane::CommonFunc
