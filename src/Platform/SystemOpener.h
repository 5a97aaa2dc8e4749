#pragma once

#include "Platform/Scope.h"

#include <QStringList>
#include <QUrl>

namespace rovane {

/// Hands things over to other applications.
class SystemOpener : public Service<SystemOpener> {
public:
    virtual ~SystemOpener() = default;

    /// Addresses come from servers, so only one that names a place elsewhere is handed over: not a relative
    /// one, one of a local file, nor one whose scheme carries content for the opener to run or show.
    bool open(const QString& address) {
        static const QStringList kRefusedSchemes{"qrc", "javascript", "data", "vbscript", "about"};
        const QUrl url(address.trimmed());
        if (!url.isValid() || url.isRelative() || url.isLocalFile() || kRefusedSchemes.contains(url.scheme()))
            return false;
        return launch(url);
    }

    /// The application's page of the system settings.
    virtual void openSettings() = 0;

protected:
    virtual bool launch(const QUrl& url) = 0;
};

}  // namespace rovane
