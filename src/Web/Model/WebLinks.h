#pragma once

#include "Records/Json.h"

#include <QUrl>

namespace rovane {

/// Hands a link that must leave the page to the system: one that asks for the browser with
/// "rvclientsafari", or one of the application store. False for any other link.
bool openOutside(const QUrl& link);
/// The room that a "rovane:" link names with "roomid"; empty for any other link.
QString roomIdOfAppLink(const QUrl& link);

}  // namespace rovane
