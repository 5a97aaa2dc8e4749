#include "Gift/Model/PropTool.h"

#include "Account/Model/UserTool.h"
#include "App/State/RVSettings.h"

namespace rovane {
namespace {

/// The platform's last list of props, under "data".
const DeviceSetting<QJsonObject> kConfigs{"prop_configs_id"};

}  // namespace

void PropTool::updatePropConfigs(Owner owner) {
    UserTool::getPropConfigs(
        {.owner = owner, .success = [](const Json& reply) { saveConfigs(reply["data"]); }});
}

void PropTool::saveConfigs(const Json& configs) {
    if (configs.safeArray().empty())
        return;
    RVSettings::shared().setValue(kConfigs, QJsonObject{{"data", configs.value()}});
}

std::vector<RVProp> PropTool::getConfigs() {
    return listOf<RVProp>(Json(RVSettings::shared().value(kConfigs))["data"]);
}

void PropTool::getPropList(Owner owner, std::function<void(std::vector<RVUserProp>)> loaded) {
    UserTool::getUserProp(
        {.owner = owner, .success = [loaded = std::move(loaded)](const Json& reply) {
             std::vector<RVUserProp> holdings = listOf<RVUserProp>(reply["data"]["durationPropList"]);
             for (RVUserProp& holding : listOf<RVUserProp>(reply["data"]["permanentPropList"]))
                 holdings.push_back(std::move(holding));
             loaded(std::move(holdings));
         }});
}

std::vector<RVProp> PropTool::perfectUserProp(const std::vector<RVUserProp>& holdings) {
    const std::vector<RVProp> configs = getConfigs();
    std::vector<RVProp> items;
    for (const RVUserProp& holding : holdings) {
        for (const RVProp& config : configs) {
            if (config.ID != holding.pid)
                continue;
            items.push_back(config);
            items.back().lightProp = holding;
        }
    }
    return items;
}

}  // namespace rovane
