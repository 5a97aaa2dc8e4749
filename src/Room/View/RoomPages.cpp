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
            Router::shared().open(pages::portraitRoom, {{{.ID = link.roomId}}, 0});
        else
            Router::shared().open(pages::gameRoom, {.ID = link.roomId, .title = link.title});
    });
}

}  // namespace rovane
