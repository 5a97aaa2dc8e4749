#include "Common/Model/Router.h"

#include "App/State/RVGlobalObject.h"

namespace rovane {

void Router::enterRoom(const std::vector<RVRoomItem>& rooms, int index) {
    if (index < 0 || index >= countOf(rooms))
        return;
    const RVRoomItem room = rooms[index];
    if (room.verscr || RVGlobalObject::shared().isDrmpByGameID(room.gameId))
        openPortraitRoom({rooms.begin(), rooms.end()}, index);
    else
        openGameRoom(room);
}

}  // namespace rovane
