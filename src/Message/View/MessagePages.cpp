#include "Message/View/MessagePages.h"

#include "Common/View/PageOpening.h"
#include "Message/Model/MessageRoutes.h"
#include "Message/View/RVContainerViewController.h"
#include "Message/View/RVOfficialController.h"
#include "Message/View/RVOfficialDetailController.h"
#include "Records/Json.h"

namespace rovane {

void addMessagePages(Router& router) {
    router.add(pages::announcement, [](const QString& officialId) {
        pushPage(std::make_unique<RVOfficialDetailController>(integerValue(officialId)));
    });
    router.add(pages::announcements, pushing<RVOfficialController>());
    router.add(pages::letters, pushing<RVContainerViewController>());
}

}  // namespace rovane
