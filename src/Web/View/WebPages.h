#pragma once

#include "Common/Model/Router.h"

namespace rovane {

void addWebPages(Router& router);

}  // namespace rovane
