#include "Message/Model/RVOfficialNotice.h"

#include "App/State/RVAPIConfig.h"

namespace rovane {

std::vector<RVOfficialNotice> RVOfficialNotice::listOf(const Json& data, const QString& siteAddress) {
    std::vector<RVOfficialNotice> notices;
    for (const Json& item : data["news"].safeArray()) {
        if (!siteAddress.isEmpty() && item["url"].safeString().startsWith(siteAddress))
            continue;
        notices.push_back({.id = item["id"].safeInteger(),
                           .title = item["title"].safeString(),
                           .isHot = item["tag"].safeString() == "hot"});
    }
    return notices;
}

QString officialSiteAddress() {
    const RVAPIConfig& config = RVAPIConfig::shared();
    const QString configured = config.setting("officialSiteUrl").safeString();
    return configured.isEmpty() ? config.baseUrl() : configured;
}

}  // namespace rovane
