#pragma once

#include "Platform/Clock.h"

#include <QHash>

namespace rovane {

/// Lets the first call of each kind through, and drops the calls that follow it within an interval.
class Throttles : public Service<Throttles> {
public:
    /// Whether a call of this kind may run now; if so, the interval starts.
    bool pass(const QString& kind, Duration interval);
    /// The next call of this kind runs, as when its subject has changed.
    void reset(const QString& kind) { lastRuns_.remove(kind); }

private:
    QHash<QString, Duration> lastRuns_;
};

}  // namespace rovane
