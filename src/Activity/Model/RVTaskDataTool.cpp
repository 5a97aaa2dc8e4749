#include "Activity/Model/RVTaskDataTool.h"

#include "App/State/RVSession.h"
#include "Common/Model/Notifications.h"

namespace rovane {

RVTaskDataTool::RVTaskDataTool() {
    for (const auto signal : {&Notifications::userSignIn, &Notifications::userSignOut})
        connect(&Notifications::shared(), signal, this, &RVTaskDataTool::forgetIfUserChanged);
}

void RVTaskDataTool::requestTaskData(Owner owner, std::function<void(const Tasks&)> done) {
    // A room may hear of a sign-in, and ask for the tasks, before this object has heard of it.
    forgetIfUserChanged();
    RVTaskModel::loadBoth(&loads_, newerTaskArr_, taskArr_, [=, this] {
        const Tasks tasks = split();
        hasReward_ = !tasks.claimable.empty();
        if (owner.isAlive())
            callIfSet(done, tasks);
        emit loaded(tasks);
    });
}

RVTaskDataTool::Tasks RVTaskDataTool::split() const {
    Tasks tasks;
    for (const auto* list : {&taskArr_, &newerTaskArr_}) {
        for (const RVTaskModel& task : *list) {
            if (task.status == TaskStatus::Claimable)
                tasks.claimable.push_back(task);
            else if (task.status == TaskStatus::InProgress)
                tasks.inProgress.push_back(task);
        }
    }
    return tasks;
}

void RVTaskDataTool::forgetIfUserChanged() {
    const QString uid = RVSession::shared().user().uid;
    if (std::exchange(uid_, uid) == uid)
        return;
    loads_.reset();
    newerTaskArr_.clear();
    taskArr_.clear();
    hasReward_ = false;
}

}  // namespace rovane
