#pragma once

namespace rovane {

class Router;

void addActivityPages(Router& router);

}  // namespace rovane
