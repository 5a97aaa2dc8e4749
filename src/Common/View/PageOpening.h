#pragma once

#include "Ui/Page.h"

#include <functional>
#include <memory>

namespace rovane {

/// Where the pages of a route open: on the stack that is showing, or presented over it.
void pushPage(std::unique_ptr<Page> page);
void presentPage(std::unique_ptr<Page> page);

/// The opener of a route to a page that takes no arguments.
template <class PageType>
std::function<void()> pushing() {
    return [] { pushPage(std::make_unique<PageType>()); };
}

}  // namespace rovane
