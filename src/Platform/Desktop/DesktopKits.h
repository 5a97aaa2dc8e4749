#pragma once

#include "Platform/Scope.h"
#include "Platform/SystemOpener.h"

#include <QJsonObject>

namespace rovane {

/// Hands web and mail addresses to the desktop. An app's own address, such as the store's page of this
/// app, has no app to go to here: a stand-in sheet says where it leads.
class DesktopOpener : public SystemOpener {
public:
    void openSettings() override;

protected:
    bool launch(const QUrl& url) override;
};

/// Provides the desktop form of every outside kit that no outer scope provides already. The stand-ins'
/// pages lie on `site`; the customer-service chat is the page at its address.
void provideDesktopKits(Scope& scope, const QJsonObject& remoteConfiguration, const QString& site,
                        const QString& customerServiceAddress);

}  // namespace rovane
