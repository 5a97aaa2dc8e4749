#pragma once

#include "Records/Json.h"

namespace rovane {

/// One tier of the site levels, with the levels that it spans.
struct RVSiteTier {
    int pos = 0;
    QString name;
    int firstLevel = 0;
    int lastLevel = 0;
    /// Where the tier's first level begins.
    qint64 experience = 0;

    /// From the list of levels, in order.
    static std::vector<RVSiteTier> tiersOf(const Json& levels);
};

}  // namespace rovane
