#pragma once

#include "Common/Model/Router.h"

namespace rovane {

void addPayPages(Router& router);

}  // namespace rovane
