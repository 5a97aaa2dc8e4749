#include "Mine/View/MinePages.h"

#include "Common/View/PageOpening.h"
#include "Mine/Model/MineRoutes.h"
#include "Mine/View/SettingController.h"

namespace rovane {

void addMinePages(Router& router) {
    router.add(pages::settings, pushing<SettingController>());
}

}  // namespace rovane
