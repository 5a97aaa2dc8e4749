#include "Search/Model/SearchRoomEntry.h"

#include "App/State/RVSettings.h"
#include "Common/Model/Router.h"
#include "MobileRoom/Model/MobileRoomRoutes.h"
#include "Room/Model/RoomRoutes.h"

namespace rovane {

void enterSearchRoom(const SearchLiveModel& room) {
    if (room.verscr || RVSettings::shared().isDrmpByGameName(room.gameName))
        Router::shared().open(pages::portraitRoom, {.rooms = {room}, .index = 0, .presented = true});
    else
        Router::shared().open(pages::gameRoom, room);
}

}  // namespace rovane
