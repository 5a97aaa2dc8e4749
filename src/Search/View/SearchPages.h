#pragma once

#include "Common/Model/Router.h"

namespace rovane {

void addSearchPages(Router& router);

}  // namespace rovane
