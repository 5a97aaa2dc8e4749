#include "Mine/View/MinePages.h"

#include "Common/View/PageOpening.h"
#include "Mine/Model/MineRoutes.h"
#include "Mine/View/RVAdviceController.h"
#include "Mine/View/SettingController.h"

namespace rovane {

void addMinePages(Router& router) {
    router.add(pages::settings, pushing<SettingController>());
    router.add(pages::feedback, pushing<RVAdviceController>());
}

}  // namespace rovane
