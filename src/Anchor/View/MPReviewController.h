#pragma once

#include "Common/View/RVBaseViewController.h"

namespace rovane {

class Button;
class Label;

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

}  // namespace rovane
