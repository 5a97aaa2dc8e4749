#include "Room/Model/RoomChatListener.h"

#include "Network/Barrage/BarrageTool.h"

namespace rovane {

void RoomChatListener::listen() {
    subscribe(BarrageTool::shared().listen(this));
}

void RoomChatListener::stopListening() {
    BarrageTool::shared().stopListening(this);
}

bool RoomChatListener::isListening() const {
    return BarrageTool::shared().isListening(this);
}

}  // namespace rovane
