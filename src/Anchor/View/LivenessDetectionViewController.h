#pragma once

#include "Platform/LivenessKit.h"
#include "Ui/Page.h"

namespace rovane {

class Button;
class ImageView;
class Label;
class PromptVoice;
class CountdownRing;

/// What the liveness page hands to the page that opened it, once the prompt of the outcome has played.
/// The page never closes itself.
class LivenessResultDelegate {
public:
    virtual void onLivenessSuccess(const LivenessFrame& frame) = 0;
    virtual void onLivenessFail(int failureType, const LivenessFrame& frame) = 0;
    virtual void onLivenessCancel() = 0;

protected:
    ~LivenessResultDelegate() = default;
};

/// The camera page on which an applicant proves to be a live person: the kit decides, and the page
/// speaks and shows each action, counts its seconds down and reports the outcome.
class LivenessDetectionViewController : public Page {
public:
    LivenessDetectionViewController();
    ~LivenessDetectionViewController() override;

    /// The delegate must outlive the page or be a page that closes it first.
    bool setConfigLivenessDetection(LivenessResultDelegate* delegate, int mode);

    /// The seconds shown for what is left of an action.
    static int shownSeconds(int remainingMilliseconds) { return (remainingMilliseconds + 500) / 1000; }

protected:
    void viewWillAppear() override;
    void viewDidAppear() override;
    void viewWillDisappear() override;
    void viewDidDisappear() override;
    void layoutChildren() override;

private:
    void startDetection();
    LivenessEvents events();
    void actionChanged(int lastResult, int newAction);
    void changeToNextAction(int action);
    void finish(const QString& text, const QString& prompt, std::function<void()> report);
    void showAction(int action);
    void hideCountdown();
    void onCancelClicked();
    void applicationDidBecomeActive();

    View* mCameraPreview_;
    Label* mStepHintTextLabel_;
    View* hintBackground_;
    ImageView* stepHintAnimation_;
    CountdownRing* countDownTimer_;
    Label* countDownTimerLabel_;
    Button* cancelButton_;

    PromptVoice* voice_;
    std::unique_ptr<LivenessCheck> check_;
    LivenessResultDelegate* delegate_ = nullptr;
    int mode_ = 0;
    bool watchesForeground_ = true;
};

}  // namespace rovane
