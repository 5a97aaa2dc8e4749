#include "Activity/Model/RVMoreActivityModel.h"

namespace rovane {

RVMoreActivityModel RVMoreActivityModel::fromJson(const Json& json) {
    return {
        .ID = json["id"].safeString(),
        .title = json["title"].safeString(),
        .url = json["url"].safeString(),
        .icon = json["icon"].safeString(),
        .client = json["client"].safeString(),
        .hot = json["hot"].safeBool(),
        .status = json["status"].safeInteger(),
        .addTime = json["addTime"].safeString(),
        .endTime = json["endTime"].safeString(),
    };
}

}  // namespace rovane
