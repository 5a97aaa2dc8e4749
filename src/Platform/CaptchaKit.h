#pragma once

#include "Platform/Clock.h"

#include <QMap>

namespace rovane {

/// What the captcha service's set-up address answers.
struct CaptchaSetup {
    QString gt;
    QString challenge;
    int success = 0;
};

/// What the person's answer yields; `code` "1" means solved. `result` holds what the server checks.
struct CaptchaAnswer {
    QString code;
    QMap<QString, QString> result;
    QString message;
};

/// The kit that puts a captcha in front of an action. One attempt at a time.
class CaptchaKit : public Service<CaptchaKit> {
public:
    virtual ~CaptchaKit() = default;

    /// Fetches the set-up address with a plain GET. A failed or unreadable answer goes to `networkFailed`.
    virtual void configure(const QString& setupAddress, Duration timeout,
                           std::function<void(const CaptchaSetup&)> loaded, Action networkFailed) = 0;
    /// Opens the captcha over the screen. A wrong answer keeps it open.
    virtual void open(std::function<void(const CaptchaAnswer&)> finished, Action closed) = 0;
    virtual void closeIfOpen() = 0;
};

}  // namespace rovane
