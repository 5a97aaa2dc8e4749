#include "Player/Model/RVVideoInfo.h"

namespace rovane {

RVVideoInfo RVVideoInfo::fromJson(const Json& json) {
    return {
        .spic = json["spic"].safeString(),
        .title = json["title"].safeString(),
        .addTime = json["addTime"].safeString(),
        .playCnt = json["playCnt"].safeString(),
        .flashvars = {.VideoUrl = json["flashvars"]["VideoUrl"].safeString(),
                      .VideoID = json["flashvars"]["VideoID"].safeString()},
    };
}

}  // namespace rovane
