#include "MobileRoom/View/MobileRoomPages.h"

#include "Common/View/PageOpening.h"
#include "MobileRoom/Model/MobileRoomRoutes.h"
#include "MobileRoom/View/MPPlayController.h"

namespace rovane {

void addMobileRoomPages(Router& router) {
    router.add(pages::portraitRoom, [](const PortraitRooms& list) {
        if (list.index < 0 || list.index >= countOf(list.rooms))
            return;
        auto room = std::make_unique<MPPlayController>(list.rooms, list.index);
        if (list.presented)
            presentPage(std::move(room));
        else
            pushPage(std::move(room));
    });
}

}  // namespace rovane
