#pragma once

#include "Common/Model/Router.h"

namespace rovane {

/// The pages of the application to become an anchor.
void addApplicationPages(Router& router);

}  // namespace rovane
