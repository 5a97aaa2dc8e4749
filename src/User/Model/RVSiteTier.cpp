#include "User/Model/RVSiteTier.h"

namespace rovane {

std::vector<RVSiteTier> RVSiteTier::tiersOf(const Json& levels) {
    std::vector<RVSiteTier> tiers;
    for (const Json& level : levels.safeArray()) {
        const int pos = level["pos"].safeInt();
        const int number = level["level"].safeInt();
        if (tiers.empty() || tiers.back().pos != pos)
            tiers.push_back({pos, level["name"].safeString(), number, number, level["exp"].safeInteger()});
        tiers.back().lastLevel = number;
    }
    return tiers;
}

}  // namespace rovane
