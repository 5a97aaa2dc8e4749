#pragma once

#include "Anchor/Model/MPRegisterModel.h"
#include "Common/View/RVBaseViewController.h"

namespace rovane {

class Button;
class ImageView;
class Label;

/// The automatic identity check: it submits the application with the liveness data, asks for the
/// outcome every five seconds, six times at most, and then lets the applicant finish, start again or
/// turn to a manual review.
class MPLivenessReviewController : public RVBaseViewController {
public:
    enum class State { Verifying = 0, Passed = 1, Failed = 2 };

    explicit MPLivenessReviewController(const MPRegisterModel& model);

    State state() const { return state_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void layoutChildren() override;

private:
    void submit();
    void retryApplyStatus();
    void applyStatusRequest();
    void updateReviewState(State state);
    void fail(const QString& message);
    void passed();
    void sureBtnClicked();
    void retryBtnClicked();
    void goManalClicked();

    MPRegisterModel registerModel_;
    QString faceId_;
    int retryTime_ = 0;
    State state_ = State::Verifying;
    ImageView* reviewResultIcon_;
    Label* reviewResultLabel_;
    Button* sureBtn_;
    Button* retryBtn_;
    Button* goManalBtn_;
    /// Polls and replies end with the page.
    Lifetime requests_{this};
};

}  // namespace rovane
