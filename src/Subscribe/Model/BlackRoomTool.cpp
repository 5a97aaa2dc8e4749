#include "Subscribe/Model/BlackRoomTool.h"

#include "App/State/CurrentRoom.h"
#include "App/State/RVDBManager.h"
#include "App/State/RVGlobalObject.h"
#include "Common/Model/CommonFunc.h"

namespace rovane::BlackRoomTool {

void addRoomConfig(const RVRoomConfig& room) {
    if (!RVGlobalObject::shared().isReviewed() && !CommonFunc::isEmptyString(room.ID) && !hasRoomID(room.ID))
        RVDBManager::shared().putDict(room.toJson(), room.ID, Table::BlacklistRoom);
}

void deleteRoomID(const QString& roomId) {
    RVDBManager::shared().deleteObjectById(roomId, Table::BlacklistRoom);
}

bool hasRoomID(const QString& roomId) {
    return !RVDBManager::shared().getObjectById(roomId, Table::BlacklistRoom).isNull();
}

void showUserBlockRoomAlert() {
    RVGlobalObject& global = RVGlobalObject::shared();
    if (global.isReviewed())
        return;
    CommonFunc::showConfirm("感谢反馈", "是否将该直播间加入黑名单?加入黑名单,你将不再看到该直播间", &global,
                            [] {
                                if (const std::optional<RVRoomConfig>& room = CurrentRoom::shared().config())
                                    addRoomConfig(*room);
                            });
}

}  // namespace rovane::BlackRoomTool

namespace rovane {

bool isHiddenFromLists(const QString& roomId) {
    return !RVGlobalObject::shared().isReviewed() && BlackRoomTool::hasRoomID(roomId);
}

}  // namespace rovane
