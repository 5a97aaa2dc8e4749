#include "Activity/View/ActivityPages.h"

#include "Activity/Model/ActivityRoutes.h"
#include "Activity/View/RVGuardChooseView.h"
#include "Common/View/PageOpening.h"

namespace rovane {

void addActivityPages(Router& router) {
    router.add(pages::guardChooser, [](const RVUserGuardModel& guard) {
        auto chooser = std::make_unique<RVGuardChooseView>();
        chooser->setGuardModel(guard);
        pushPage(std::move(chooser));
    });
}

}  // namespace rovane
