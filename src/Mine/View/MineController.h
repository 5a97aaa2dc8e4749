#pragma once

#include "Common/View/RVBase2Controller.h"
#include "Mine/Model/MineTableViewModel.h"
#include "Ui/ListView.h"

#include <QPointer>

namespace rovane {

class RVApplyController;

/// The me tab: the user, the way to go live, the personal pages and the watch history.
class MineController : public RVBase2Controller {
public:
    MineController();

protected:
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void viewDidAppear() override;

private:
    void viewAppearUpdate();
    /// The go-live row: by the user's anchor status, to the set-up page or the application pop-up.
    void startLiveClick();
    void goControllerWithApplyStatus(int status);
    void goApplyController();
    void goAnchorController();
    void applyBtnClick();
    void closeApplyController();
    void updateActivitys();
    void updateActivityBadgeNewShow();
    void updateUserRich();
    void updateMissionInfo();
    void updateHistorys();
    void userDidSignIn();
    void userDidSignOut();
    void markActivitySeen();
    /// Runs `open` when a user is signed in, and asks a guest to sign in.
    static void whenSignedIn(const std::function<void()>& open);
    void setSections();

    ListView* tableView_ = addContent<ListView>();
    MineTableViewModel tableModel_;
    QString lastActivityID_;
    QString dbLastActivityID_;
    TaskSummaryRequest taskRequest_;
    Lifetime userRequests_{this};
    QPointer<RVApplyController> applyController_;
    Lifetime activities_{this};
};

}  // namespace rovane
