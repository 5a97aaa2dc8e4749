#include "Common/Model/Throttles.h"

namespace rovane {

bool Throttles::pass(const QString& kind, Duration interval) {
    const Duration now = Clock::uptime();
    const auto last = lastRuns_.constFind(kind);
    if (last != lastRuns_.cend() && now - *last < interval)
        return false;
    lastRuns_[kind] = now;
    return true;
}

}  // namespace rovane
