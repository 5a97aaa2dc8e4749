#pragma once

#include <QtGlobal>

class QNetworkReply;
class QNetworkRequest;

namespace rovane {

/// Aborts the reply as soon as it holds more than `largest` bytes, since a server can send far more within
/// a time-out than the memory holds.
void limitReply(QNetworkReply* reply, qint64 largest);

/// A download from outside the API sends no cookie and keeps none: the session cookie's value is the token.
void withoutCookies(QNetworkRequest& request);

}  // namespace rovane
