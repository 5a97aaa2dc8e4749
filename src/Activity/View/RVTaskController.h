#pragma once

#include "Activity/Model/RVTaskModel.h"
#include "Common/View/RVBase2Controller.h"
#include "Common/View/RVBaseTableView.h"

namespace rovane {

class RVRefreshHeader;
class RVTaskHeaderView;

/// "任务中心": the viewer's level, and the newbie and daily tasks whose rewards can be claimed here.
class RVTaskController : public RVBase2Controller {
public:
    RVTaskController();

    /// The level header and both lists again; after a granted claim the level is also compared with the
    /// one seen before, for the level-up card.
    void requestData(bool afterClaim);
    void completeTask(TaskType type, qint64 taskId);
    /// Shows the level-up card when `showsLevelUp`, and keeps the level for the next claim.
    void setCrrLevel(qint64 level);
    /// Reaching level 5 shows the card, and so does any change from 5 or above.
    static bool showsLevelUp(qint64 before, qint64 after);
    /// What finishing the task earns; a kind of reward that is 0 is left out.
    static QString createAwardString(const RVTaskModel& task);

    const std::vector<RVTaskModel>& newerTasks() const { return newerTaskArr_; }
    const std::vector<RVTaskModel>& dailyTasks() const { return taskArr_; }

protected:
    void layoutChildren() override;

private:
    void showTasks();
    void setSections();

    std::vector<RVTaskModel> newerTaskArr_;
    std::vector<RVTaskModel> taskArr_;
    RVBaseTableView* tbv_;
    RVTaskHeaderView* tbvHeader_ = nullptr;
    RVRefreshHeader* refresh_;
    qint64 crrLevel_ = 0;
    Lifetime load_{this};
    Lifetime claims_{this};
};

}  // namespace rovane
