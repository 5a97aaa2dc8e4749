#include "Activity/Model/RVTaskModel.h"

#include "Account/Model/UserTool.h"
#include "App/State/RVSession.h"

namespace rovane {
namespace {

constexpr double kSliver = 0.05;

}  // namespace

RVTaskModel RVTaskModel::fromJson(const Json& json) {
    const Json progress = json["progress"];
    RVTaskModel task{
        .ID = json["id"].safeInteger(),
        .name = json["name"].safeString(),
        .desc = json["description"].safeString(),
        .current = progress["current"].safeFloat(),
        .total = progress["total"].safeFloat(),
        .type = static_cast<TaskType>(json["type"].safeInt()),
        .gold = json["gold"].safeInteger(),
        .coin = json["coin"].safeInteger(),
        .experience = json["experience"].safeInteger(),
        .propsName = json["propsName"].safeString(),
        .propsNumber = json["propsNumber"].safeInteger(),
        .level = json["level"].safeInteger(),
    };
    if (progress.isObject())
        task.progressPer =
            task.total == 0 || task.current == 0 ? kSliver : std::min(task.current / task.total, 1.0);
    if (!json["status"].isNull())
        task.status = static_cast<TaskStatus>(json["status"].safeInt());
    else if (task.total != 0)
        task.status = task.current >= task.total ? TaskStatus::Claimable : TaskStatus::InProgress;
    return task;
}

void RVTaskModel::updateAllMisstions() {
    if (!RVSession::shared().isLogin())
        return;
    for (const TaskType type : {TaskType::Newbie, TaskType::Daily})
        UserTool::requestTaskWithType(static_cast<int>(type), {});
}

void RVTaskModel::loadBoth(Owner owner, std::vector<RVTaskModel>& newer, std::vector<RVTaskModel>& daily,
                           Action done) {
    // Both lists change at once, when both replies have come: a table that shows them meanwhile keeps
    // the lengths it was told.
    struct Arrived {
        std::optional<std::vector<RVTaskModel>> newer;
        std::optional<std::vector<RVTaskModel>> daily;
        int running = 2;
    };
    const auto arrived = std::make_shared<Arrived>();
    const auto oneEnded = [&newer, &daily, arrived, done = std::move(done)] {
        if (--arrived->running != 0)
            return;
        if (arrived->newer)
            newer = std::move(*arrived->newer);
        if (arrived->daily)
            daily = std::move(*arrived->daily);
        done();
    };
    const auto request = [&](TaskType type, std::optional<std::vector<RVTaskModel>> Arrived::*list) {
        UserTool::requestTaskWithType(static_cast<int>(type),
                                      {
                                          .owner = owner,
                                          .success =
                                              [arrived, list, oneEnded](const Json& reply) {
                                                  (*arrived).*list = listOf<RVTaskModel>(reply["data"]);
                                                  oneEnded();
                                              },
                                          .error = [oneEnded](const Json&) { oneEnded(); },
                                          .failure = oneEnded,
                                      });
    };
    request(TaskType::Newbie, &Arrived::newer);
    request(TaskType::Daily, &Arrived::daily);
}

}  // namespace rovane
