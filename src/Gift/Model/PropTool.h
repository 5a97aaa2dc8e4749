#pragma once

#include "Gift/Model/RVProp.h"
#include "Network/Callbacks.h"

namespace rovane {

/// The backpack: the platform's prop configurations, kept in the local store, and the user's holdings
/// paired with them.
namespace PropTool {

/// Refreshes the stored configurations; a failed or empty reply keeps what was stored.
void updatePropConfigs(Owner owner);
void saveConfigs(const Json& configs);
std::vector<RVProp> getConfigs();
/// The user's holdings, time-limited first.
void getPropList(Owner owner, std::function<void(std::vector<RVUserProp>)> loaded);
/// One item a holding, each with its own configuration; a holding of no known configuration is left out.
std::vector<RVProp> perfectUserProp(const std::vector<RVUserProp>& holdings);

}  // namespace PropTool

}  // namespace rovane
