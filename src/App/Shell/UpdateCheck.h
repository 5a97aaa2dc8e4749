#pragma once

#include "Platform/Owner.h"

namespace rovane {

/// Asks whether there is a newer version, and if there is, offers it.
void checkUpdate(const Owner& owner);

}  // namespace rovane
