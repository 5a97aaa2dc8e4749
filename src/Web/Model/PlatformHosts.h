#pragma once

#include <QString>
#include <QUrl>

namespace rovane::PlatformHosts {

/// Whether the address is one of the platform's own pages, which may have the bridge and the token. The
/// hosts, each with its port, are the configuration's "platformHosts"; without it, those of the site and
/// the mobile site.
bool isPlatformAddress(const QUrl& address);
/// Adds the signed-in user's token as "sid" to an address of the platform that has none; any other
/// address stays as it is.
QString withToken(const QString& address);
/// An address that a page or a reply may have the program load: not a file, not one without a scheme,
/// not a script.
bool isLoadable(const QString& address);
/// Only these go to another page or to the system's browser.
bool isWebAddress(const QString& address);

}  // namespace rovane::PlatformHosts
