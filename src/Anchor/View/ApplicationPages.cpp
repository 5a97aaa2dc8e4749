#include "Anchor/View/ApplicationPages.h"

#include "Anchor/Model/AnchorRoutes.h"
#include "Anchor/View/MPRegisterController.h"
#include "Common/View/PageOpening.h"

namespace rovane {

void addApplicationPages(Router& router) {
    router.add(pages::anchorApplication, [] { presentPage(std::make_unique<MPRegisterController>()); });
}

}  // namespace rovane
