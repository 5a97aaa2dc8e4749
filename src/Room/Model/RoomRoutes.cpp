#include "Room/Model/RoomRoutes.h"

#include "App/State/RVSettings.h"
#include "MobileRoom/Model/MobileRoomRoutes.h"

namespace rovane {

void enterRoom(const std::vector<RVRoomItem>& rooms, int index) {
    if (index < 0 || index >= countOf(rooms))
        return;
    const RVRoomItem room = rooms[index];
    if (room.verscr || RVSettings::shared().isDrmpByGameID(room.gameId))
        Router::shared().open(pages::portraitRoom,
                              {.rooms = {rooms.begin(), rooms.end()}, .index = index, .presented = true});
    else
        Router::shared().open(pages::gameRoom, room);
}

bool opensOnAnchorPage(const QString& roomId) {
    constexpr auto kShowcaseRoom = "36596";
    return roomId == kShowcaseRoom;
}

}  // namespace rovane
