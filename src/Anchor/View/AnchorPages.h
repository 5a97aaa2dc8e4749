#pragma once

#include "Common/Model/Router.h"

namespace rovane {

void addAnchorPages(Router& router);

}  // namespace rovane
