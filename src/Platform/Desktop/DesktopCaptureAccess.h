#pragma once

#include "Platform/CaptureAccess.h"

#include <map>

namespace rovane {

/// The desktop asks on a labelled sheet, the first time for each device, and keeps the answer for the run.
class DesktopCaptureAccess : public CaptureAccess {
public:
    void request(CaptureDevice device, std::function<void(bool granted)> answered) override;

private:
    std::map<CaptureDevice, bool> answers_;
};

}  // namespace rovane
