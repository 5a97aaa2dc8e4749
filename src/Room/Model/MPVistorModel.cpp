#include "Room/Model/MPVistorModel.h"

#include "App/State/RVAPIConfig.h"
#include "User/Model/RVUserLevelTool.h"

namespace rovane {

QString MPVistorModel::avastorURL() const {
    // The strip's pictures sit in the image host's own avatar folder.
    return MPUserTool::getUserAvatar(RVAPIConfig::shared().baseUrl() + "/avatar", uid, ava);
}

MPVistorModel MPVistorModel::fromJson(const Json& json) {
    return {.uid = json["uid"].safeString(), .ava = json["ava"].safeString(), .gu = json["gu"].safeInt()};
}

int MPVistorModel::guardLevel() const {
    return gu >= 1 && gu <= RVUserLevelTool::kHighestGuard ? gu : 0;
}

void MPVistorList::addVistorList(const std::vector<MPVistorModel>& batch) {
    for (const MPVistorModel& vistor : batch) {
        if (vistor.isAvailable() && std::ranges::find(vistors_, vistor) == vistors_.end())
            vistors_.push_back(vistor);
    }
    std::ranges::stable_sort(vistors_, {}, &MPVistorModel::guardLevel);
    if (countOf(vistors_) > kMostKept)
        vistors_.resize(kKeptAfterOverflow);
}

}  // namespace rovane
