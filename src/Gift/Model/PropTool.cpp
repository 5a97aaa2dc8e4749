#include "Gift/Model/PropTool.h"

#include "Account/Model/UserTool.h"
#include "App/State/RVDBManager.h"

namespace rovane {
namespace {

constexpr auto kConfigsId = "prop_configs_id";

}  // namespace

void PropTool::updatePropConfigs(Owner owner) {
    UserTool::getPropConfigs(
        {.owner = owner, .success = [](const Json& reply) { saveConfigs(reply["data"]); }});
}

void PropTool::saveConfigs(const Json& configs) {
    if (configs.safeArray().empty())
        return;
    RVDBManager::shared().putDict(QJsonObject{{"data", configs.value()}}, kConfigsId, Table::Device);
}

std::vector<RVProp> PropTool::getConfigs() {
    return listOf<RVProp>(RVDBManager::shared().getObjectById(kConfigsId, Table::Device)["data"]);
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
