#pragma once

#include "Activity/Model/RVTaskModel.h"
#include "Platform/Owner.h"
#include "Platform/Scope.h"

namespace rovane {

/// Loads the user's tasks, so that the rooms can show whether a reward waits.
class RVTaskDataTool : public QObject, public Service<RVTaskDataTool> {
    Q_OBJECT

public:
    /// In each list the daily tasks come first.
    struct Tasks {
        std::vector<RVTaskModel> inProgress;
        std::vector<RVTaskModel> claimable;
    };

    RVTaskDataTool();

    /// `done` runs when both lists have come or failed; a list that failed is the one from before.
    /// A load that a change of user overtakes is dropped.
    void requestTaskData(Owner owner = {}, std::function<void(const Tasks&)> done = {});
    bool hasReward() const { return hasReward_; }

signals:
    /// After every load, whoever asked for it.
    void loaded(const Tasks& tasks);

private:
    Tasks split() const;
    void forgetIfUserChanged();

    std::vector<RVTaskModel> newerTaskArr_;
    std::vector<RVTaskModel> taskArr_;
    bool hasReward_ = false;
    QString uid_;
    Lifetime loads_;
};

}  // namespace rovane
