#pragma once

#include "Platform/LivenessKit.h"

namespace rovane {

/// The desktop has no face to read: for the opening check and for each action a sheet says what the
/// kit asks, and the person, or a test, reports whether it was done. An action left alone times out.
class DesktopLivenessKit : public LivenessKit {
public:
    std::unique_ptr<LivenessCheck> makeCheck(const LivenessConfiguration& configuration, int mode,
                                             LivenessEvents events) override;
};

}  // namespace rovane
