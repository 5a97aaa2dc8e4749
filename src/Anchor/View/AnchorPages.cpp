#include "Anchor/View/AnchorPages.h"

#include "Anchor/Model/AnchorRoutes.h"
#include "Anchor/View/ApplicationPages.h"
#include "Anchor/View/MPLiveConfigController.h"
#include "Common/View/PageOpening.h"

namespace rovane {

void addAnchorPages(Router& router) {
    router.add(pages::goLive, [] { presentPage(std::make_unique<MPLiveConfigController>()); });
    addApplicationPages(router);
}

}  // namespace rovane
