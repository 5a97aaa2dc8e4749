#include "User/Model/RVDyListModel.h"

namespace rovane {

RVDyListModel RVDyListModel::fromJson(const Json& json) {
    return {
        .uid = json["uid"].safeString(),
        .nickname = json["nickname"].safeString(),
        .avatar = json["avatar"].safeString(),
        .score = json["score"].safeInteger(),
        .level = json["level"].safeInt(),
    };
}

}  // namespace rovane
