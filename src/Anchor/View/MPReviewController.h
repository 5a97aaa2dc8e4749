#pragma once

#include "Common/View/RVBaseViewController.h"

namespace rovane {

class Button;
class Label;
struct MPRegisterModel;

/// The end of a manual application: the room's address and how long the review takes. It brings the
/// signed-in user's room and anchor standing up to date.
class MPReviewController : public RVBaseViewController {
public:
    MPReviewController();

    QString shownAddress() const;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void layoutChildren() override;

private:
    void loadData();
    void reloadData();
    void finishBtnClick();

    View* icon_;
    Label* caption_;
    Label* urlLabel_;
    Label* notice_;
    Button* finishBtn_;
    Lifetime load_{this};
};

/// Sends the application for a person to review and, once it is in, goes on from `page` to the end of
/// the application; a refusal or a lost network is told on `page`, which can send it again.
void submitManualApplication(Page& page, const MPRegisterModel& model, Lifetime& requests);

}  // namespace rovane
