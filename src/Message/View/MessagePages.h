#pragma once

#include "Common/Model/Router.h"

namespace rovane {

/// Adds the pages of this feature that others open by their route.
void addMessagePages(Router& router);

}  // namespace rovane
