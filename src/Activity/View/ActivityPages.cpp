#include "Activity/View/ActivityPages.h"

#include "Activity/Model/ActivityRoutes.h"
#include "Activity/Model/RVTaskDataTool.h"
#include "Activity/View/RVGuardChooseView.h"
#include "Activity/View/RVLotteryView.h"
#include "Activity/View/RVMoreActivityViewController.h"
#include "Activity/View/RVTaskController.h"
#include "Common/View/PageOpening.h"

namespace rovane {

void addActivityPages(Router& router) {
    router.add(pages::guardChooser, [](const RVUserGuardModel& guard) {
        auto chooser = std::make_unique<RVGuardChooseView>();
        chooser->setGuardModel(guard);
        pushPage(std::move(chooser));
    });
    router.add(pages::taskCentre, pushing<RVTaskController>());
    router.add(pages::roomTaskCentre, [] {
        auto tasks = std::make_unique<RVTaskController>();
        // A claim may have left nothing to claim: the rooms' marks follow the loader.
        QObject::connect(tasks.get(), &RVTaskController::popBlk,
                         [] { RVTaskDataTool::shared().requestTaskData(); });
        pushPage(std::move(tasks));
    });
    router.add(pages::activityCentre, pushing<RVMoreActivityViewController>());
    router.add(pages::slotMachine, [] { RVLotteryView::show(); });
}

}  // namespace rovane
