#include "Room/View/RoomPages.h"

#include "Common/Model/Links.h"
#include "Common/View/PageOpening.h"
#include "MobileRoom/Model/MobileRoomRoutes.h"
#include "Room/Model/RoomRoutes.h"
#include "Room/View/PlayController.h"

namespace rovane {

void addRoomPages(Router& router) {
    router.add(pages::gameRoom,
               [](const RVRoomConfig& room) { pushPage(std::make_unique<PlayController>(room)); });
    router.add(pages::linkedRoom, [](const LinkedRoom& link) {
        if (link.portrait)
            return Router::shared().open(pages::portraitRoom,
                                         {.rooms = {{.ID = link.roomId}}, .presented = link.presented});
        auto room = std::make_unique<PlayController>(RVRoomConfig{.ID = link.roomId, .title = link.title});
        if (link.presented)
            presentPage(std::move(room));
        else
            pushPage(std::move(room));
    });
}

}  // namespace rovane
