#include "Search/View/SearchPages.h"

#include "Common/View/PageOpening.h"
#include "Search/Model/SearchRoutes.h"
#include "Search/View/SearchController.h"

namespace rovane {

void addSearchPages(Router& router) {
    router.add(pages::search, pushing<SearchController>());
}

}  // namespace rovane
