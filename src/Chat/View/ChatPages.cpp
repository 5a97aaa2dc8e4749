#include "Chat/View/ChatPages.h"

#include "Chat/Model/ChatRoutes.h"
#include "Chat/View/RVSettingBarrageVC.h"
#include "Common/View/PageOpening.h"

namespace rovane {

void addChatPages(Router& router) {
    router.add(pages::barrageSettings, pushing<RVSettingBarrageVC>());
}

}  // namespace rovane
