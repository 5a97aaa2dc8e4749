#include "Subscribe/View/SubscribePages.h"

#include "Common/View/PageOpening.h"
#include "Subscribe/Model/SubscribeRoutes.h"
#include "Subscribe/View/BlacklistRoomController.h"
#include "Subscribe/View/WatchHistoryController.h"

namespace rovane {

void addSubscribePages(Router& router) {
    router.add(pages::watchHistory, pushing<WatchHistoryController>());
    router.add(pages::roomBlacklist, pushing<BlacklistRoomController>());
}

}  // namespace rovane
