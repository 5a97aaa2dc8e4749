#include "Web/View/WebPages.h"

#include "Account/Model/AccountRoutes.h"
#include "Common/View/PageOpening.h"
#include "Web/Model/WebRoutes.h"
#include "Web/View/H5BaseController.h"
#include "Web/View/PopupWebController.h"
#include "Web/View/RVProtocolViewController.h"

namespace rovane {

void addWebPages(Router& router) {
    router.add(pages::webPage, [](const WebAddress& address) {
        pushPage(std::make_unique<H5BaseController>(address.address, address.title));
    });
    router.add(pages::presentedWebPage, [](const WebAddress& address) {
        presentPage(std::make_unique<H5BaseController>(address.address, address.title));
    });
    router.add(pages::popupWeb, [](const PopupWebPage& page) { PopupWebController::show(page); });
    router.add(pages::agreement, [] { presentPage(std::make_unique<RVProtocolViewController>()); });
}

}  // namespace rovane
