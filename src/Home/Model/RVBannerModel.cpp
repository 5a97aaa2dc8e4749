#include "Home/Model/RVBannerModel.h"

namespace rovane {

RVBannerModel RVBannerModel::fromJson(const Json& json) {
    return {
        .roomId = json["roomId"].safeString(),
        .title = json["title"].safeString(),
        .spic = json["spic"].safeString(),
        .bpic = json["bpic"].safeString(),
        .url = json["url"].safeString(),
        .room = RVRoomItem::fromJson(json["room"]),
    };
}

std::vector<RVBannerModel> bannersOf(const Json& array) {
    std::vector<RVBannerModel> banners = listOf<RVBannerModel>(array);
    std::erase_if(banners, [](const RVBannerModel& banner) { return banner.picture().isEmpty(); });
    return banners;
}

}  // namespace rovane
