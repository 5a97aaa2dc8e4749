#include "Mine/Model/MineTableViewModel.h"

#include "Account/Model/UserTool.h"
#include "Activity/Model/RVMoreActivityModel.h"
#include "App/State/RVAPIConfig.h"
#include "App/State/StoredRecords.h"
#include "Common/Model/ImageLoader.h"

namespace rovane {

QString taskSummary(const std::vector<RVTaskModel>& tasks) {
    const auto count = [&tasks](TaskStatus status) {
        return std::ranges::count(tasks, status, &RVTaskModel::status);
    };
    if (const auto rewards = count(TaskStatus::Claimable); rewards > 0)
        return QString("有%1个奖励可以领取").arg(rewards);
    if (const auto open = count(TaskStatus::InProgress); open > 0)
        return QString("有%1个任务尚未完成").arg(open);
    return "已完成所有任务";
}

struct TaskSummaryRequest::Run {
    std::vector<RVTaskModel> tasks;
    int answers = 0;
    bool failed = false;
    std::function<void(std::optional<QString>)> done;

    void answered() {
        if (++answers < 2)
            return;
        const bool counted = std::ranges::any_of(tasks, [](const RVTaskModel& task) {
            return task.status == TaskStatus::Claimable || task.status == TaskStatus::InProgress;
        });
        // Without every list, "all done" could be untrue.
        done(failed && !counted ? std::nullopt : std::optional(taskSummary(tasks)));
    }
};

void TaskSummaryRequest::start(Owner owner, std::function<void(std::optional<QString>)> done) {
    auto run = std::make_shared<Run>(Run{.done = std::move(done)});
    for (const TaskType type : {TaskType::Newbie, TaskType::Daily}) {
        UserTool::requestTaskWithType(static_cast<int>(type),
                                      {
                                          .owner = owner,
                                          .success =
                                              [run](const Json& reply) {
                                                  std::ranges::move(listOf<RVTaskModel>(reply["data"]),
                                                                    std::back_inserter(run->tasks));
                                                  run->answered();
                                              },
                                          .error =
                                              [run](const Json&) {
                                                  run->failed = true;
                                                  run->answered();
                                              },
                                          .failure =
                                              [run] {
                                                  run->failed = true;
                                                  run->answered();
                                              },
                                      });
    }
}

void clearCaches() {
    ImageLoader::shared().clear();
    if (RVAPIConfig::shared().isAdhoc())
        CachedReply::forgetAll();
}

QString newestActivityId(const Json& reply) {
    for (const RVMoreActivityModel& activity : listOf<RVMoreActivityModel>(reply["data"])) {
        if (activity.canShow())
            return activity.ID;
    }
    return {};
}

}  // namespace rovane
