#pragma once

#include "Platform/Clock.h"
#include "Platform/Scope.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <vector>

namespace rovane {

/// What the kit saw when it decided. The verification data is the kit's own; the program only passes
/// it on.
struct LivenessFrame {
    QByteArray verificationData;
};

/// Which actions a check asks for and how long each may take.
struct LivenessConfiguration {
    /// The kit draws the actions from these, in an order of its own.
    std::vector<int> candidateActions;
    int actionCount = 0;
    Duration timePerAction{};

    /// 0: three of the four actions, ten seconds each, each of which must pass.
    static LivenessConfiguration predefined(int number);
};

/// What a check tells its page, always on the main thread.
struct LivenessEvents {
    /// The face is in the frame: the actions may begin.
    std::function<void(const LivenessFrame&)> faceFound;
    /// `lastResult` is `LivenessKit::kPassed` when the action before passed.
    std::function<void(int lastAction, int lastResult, int newAction, int index)> actionChanged;
    std::function<void(int remainingMilliseconds)> frameProcessed;
    std::function<void(const LivenessFrame&)> succeeded;
    std::function<void(int failureType, const LivenessFrame&)> failed;
};

/// One run of the check. Destroying it ends the run; nothing is reported after that.
class LivenessCheck {
public:
    virtual ~LivenessCheck() = default;

    /// 0 until the opening face check has started.
    virtual int currentStep() const = 0;
    /// From step 0, starts the opening face check.
    virtual void nextStep() = 0;
    /// After the face was found: the first action is announced.
    virtual void enterLivenessDetection() = 0;
    /// Starts the clock of the action that was announced last.
    virtual void startNextAction() = 0;
};

/// The face liveness kit: it leads a person through facial actions in front of the camera.
class LivenessKit : public Service<LivenessKit> {
public:
    /// The opening step, before any action: the face in the frame.
    static constexpr int kFaceInFrame = 0;
    static constexpr int kBlink = 1;
    static constexpr int kOpenMouth = 3;
    static constexpr int kShakeHead = 53;
    static constexpr int kNod = 60;
    /// The result of an action that passed.
    static constexpr int kPassed = 1000;
    /// Failure types.
    static constexpr int kWrongAction = 1;
    static constexpr int kTimedOut = 4;

    virtual ~LivenessKit() = default;

    virtual std::unique_ptr<LivenessCheck> makeCheck(const LivenessConfiguration& configuration, int mode,
                                                     LivenessEvents events) = 0;
};

inline LivenessConfiguration LivenessConfiguration::predefined(int number) {
    if (number != 0)
        return {};
    using Kit = LivenessKit;
    return {.candidateActions = {Kit::kShakeHead, Kit::kOpenMouth, Kit::kBlink, Kit::kNod},
            .actionCount = 3,
            .timePerAction = std::chrono::seconds(10)};
}

}  // namespace rovane
