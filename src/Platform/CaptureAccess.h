#pragma once

#include "Platform/Scope.h"

#include <functional>

namespace rovane {

enum class CaptureDevice { Camera, Microphone };

/// The phone's question whether the application may use the camera or the microphone. The system keeps
/// the answer: once given, it is given again at once, without asking. It may answer on any thread.
class CaptureAccess : public Service<CaptureAccess> {
public:
    virtual ~CaptureAccess() = default;

    virtual void request(CaptureDevice device, std::function<void(bool granted)> answered) = 0;
};

}  // namespace rovane
