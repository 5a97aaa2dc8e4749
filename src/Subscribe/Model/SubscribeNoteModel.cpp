#include "Subscribe/Model/SubscribeNoteModel.h"

namespace rovane {

SubscribeNoteModel SubscribeNoteModel::fromJson(const Json& json) {
    SubscribeNoteModel model{RVRoomItem::fromJson(json)};
    model.notify = json["notify"].safeInt();
    return model;
}

}  // namespace rovane
