#pragma once

#include "Platform/Scope.h"

#include <QUrl>

namespace rovane {

/// Hands things over to other applications.
class SystemOpener : public Service<SystemOpener> {
public:
    virtual ~SystemOpener() = default;

    /// Addresses come from servers, so a relative one and one that names a local file are refused.
    bool open(const QString& address) {
        const QUrl url(address.trimmed());
        if (!url.isValid() || url.isRelative() || url.isLocalFile() || url.scheme() == "qrc")
            return false;
        return launch(url);
    }

    /// The application's page of the system settings.
    virtual void openSettings() = 0;

protected:
    virtual bool launch(const QUrl& url) = 0;
};

}  // namespace rovane
