#include "Anchor/Model/MPLiveModel.h"

namespace rovane {

MPLiveModel MPLiveModel::fromJson(const Json& json) {
    return {.publishUrl = json["publishUrl"].safeString(),
            .rtmpUrl = json["rtmpUrl"].safeString(),
            .videoId = json["videoId"].safeString(),
            .status = json["status"].safeInt()};
}

}  // namespace rovane
