#include "Subscribe/Model/BlackRoomTool.h"

#include "App/State/CurrentRoom.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/StoredRecords.h"
#include "Common/Model/CommonFunc.h"

namespace rovane::BlackRoomTool {
namespace {

/// By the room's id, the room as a list showed it.
constexpr RecordTable kBlacklist{Table::BlacklistRoom};

}  // namespace

void addRoomConfig(const RVRoomConfig& room) {
    if (!RVGlobalObject::shared().isReviewed() && !CommonFunc::isEmptyString(room.ID) && !hasRoomID(room.ID))
        kBlacklist.put(room.ID, room.toJson());
}

void deleteRoomID(const QString& roomId) {
    kBlacklist.remove(roomId);
}

bool hasRoomID(const QString& roomId) {
    return !kBlacklist.find(roomId).isNull();
}

std::vector<RVRoomConfig> rooms() {
    std::vector<RVRoomConfig> rooms;
    for (const Json& stored : kBlacklist.all())
        rooms.push_back(RVRoomConfig::fromJson(stored));
    return rooms;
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
