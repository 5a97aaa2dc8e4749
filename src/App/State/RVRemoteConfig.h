#pragma once

#include "Platform/ProblemReportKit.h"
#include "Records/Json.h"

namespace rovane {

/// Switches that can be thrown without a release. They are read once.
class RVRemoteConfig : public Service<RVRemoteConfig> {
public:
    bool isInteractiveVideo() const { return switches_["interactiveVideo"].safeBool(); }
    bool isCloseCastTV() const { return switches_["closeCastTV"].safeBool(); }
    bool isGoogleAdOff() const { return switches_["googleAdOff"].safeBool(); }

private:
    Json switches_ = ProblemReportKit::shared().remoteConfiguration();
};

}  // namespace rovane
