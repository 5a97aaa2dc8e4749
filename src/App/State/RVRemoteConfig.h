#pragma once

#include "Platform/ProblemReportKit.h"
#include "Records/Json.h"

namespace rovane {

/// Switches that can be thrown without a release. They are read once.
class RVRemoteConfig : public Service<RVRemoteConfig> {
public:
    /// Casting to a TV is switched off.
    bool isCloseCastTV() const { return switches_["closeCastTV"].safeBool(); }
    /// Video ads are switched off.
    bool isVideoAdOff() const { return switches_["googleAdOff"].safeBool(); }
    /// The interactive-video layer lies over the rooms' players.
    bool isInteractiveVideo() const { return switches_["isInteractiveVideo"].safeBool(); }

private:
    Json switches_ = ProblemReportKit::shared().remoteConfiguration();
};

}  // namespace rovane
