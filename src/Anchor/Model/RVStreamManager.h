#pragma once

#include "Platform/Basics.h"
#include "Platform/Scope.h"

namespace rovane {

/// The camera's and the microphone's permission, as this run of the application knows them: 0 not asked
/// yet, 1 granted, 2 refused. Only a grant spares the next check its question.
class RVStreamManager : public Service<RVStreamManager> {
public:
    enum State { NotAsked = 0, Granted = 1, Denied = 2 };

    /// Calls exactly one of the three, once: the camera is asked first, the microphone only after a grant.
    void requestUserAuthAudio(Action audioRefused, Action captureRefused, Action finish);
    State getCaptureStatus() const { return capture_; }
    State getAudioStatus() const { return audio_; }

private:
    void requestAudio(Action audioRefused, Action finish);

    State capture_ = NotAsked;
    State audio_ = NotAsked;
};

}  // namespace rovane
