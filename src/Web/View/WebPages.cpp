#include "Web/View/WebPages.h"

#include "Account/Model/AccountRoutes.h"
#include "Common/View/PageOpening.h"
#include "Web/Model/WebRoutes.h"
#include "Web/View/H5BaseController.h"
#include "Web/View/PopupWebController.h"
#include "Web/View/RVProtocolViewController.h"

namespace rovane {

void addWebPages(Router& router) {
    router.add(pages::webPage, [](const WebAddress& page) {
        switch (page.opening) {
        case WebAddress::Opening::Pushed:
            return pushPage(std::make_unique<H5BaseController>(page.address, page.title, page.hideMore));
        case WebAddress::Opening::Presented:
            return presentPage(std::make_unique<H5BaseController>(page.address, page.title, page.hideMore));
        case WebAddress::Opening::PresentedAlone:
            return presentPage(std::make_unique<H5Controller>(page.address, page.title, page.hideMore));
        }
    });
    router.add(pages::popupWeb, [](const PopupWebPage& page) { PopupWebController::show(page); });
    router.add(pages::agreement, [] { presentPage(std::make_unique<RVProtocolViewController>()); });
}

}  // namespace rovane
