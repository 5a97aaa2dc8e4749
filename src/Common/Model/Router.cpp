#include "Common/Model/Router.h"

#include "App/State/RVSettings.h"

namespace rovane {

void Router::enterRoom(const std::vector<RVRoomItem>& rooms, int index) {
    if (index < 0 || index >= countOf(rooms))
        return;
    const RVRoomItem room = rooms[index];
    if (room.verscr || RVSettings::shared().isDrmpByGameID(room.gameId))
        openPortraitRoom({rooms.begin(), rooms.end()}, index);
    else
        openGameRoom(room);
}

}  // namespace rovane
