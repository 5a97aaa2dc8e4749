#pragma once

#include "Platform/Scope.h"

#include <QJsonObject>

namespace rovane {

/// Provides the desktop form of every outside kit that no outer scope provides already.
void provideDesktopKits(Scope& scope, const QJsonObject& remoteConfiguration);

}  // namespace rovane
