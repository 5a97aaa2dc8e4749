#include "User/Model/RVRankModel.h"

namespace rovane {

RVRankModel RVRankModel::fromJson(const Json& json) {
    return {
        .uid = json["uid"].safeString(),
        .nickname = json["nickname"].safeString(),
        .avatar = json["avatar"].safeString(),
        .roomId = json["roomId"].safeString(),
        .detail = json["detail"].safeString(),
        .score = json["score"].safeInteger(),
    };
}

RVLeaderboards RVLeaderboards::fromJson(const Json& json) {
    return {.anchors = listOf<RVRankModel>(json["anchors"]),
            .spenders = listOf<RVRankModel>(json["spenders"])};
}

}  // namespace rovane
