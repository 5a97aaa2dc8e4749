#pragma once

#include "Platform/Owner.h"
#include "Records/Json.h"

namespace rovane {

enum class TaskType { Newbie = 1, Daily = 2 };
enum class TaskStatus { Unknown = 0, InProgress = 1, Claimable = 2 };

struct RVTaskModel {
    qint64 ID = 0;
    QString name;
    QString desc;
    double current = 0;
    double total = 0;
    /// What the progress bar shows: at least a sliver, unless the task has no progress at all.
    double progressPer = 0;
    TaskType type{};
    TaskStatus status = TaskStatus::Unknown;
    qint64 gold = 0;
    qint64 coin = 0;
    qint64 experience = 0;
    QString propsName;
    qint64 propsNumber = 0;
    qint64 level = 0;

    static RVTaskModel fromJson(const Json& json);
    /// Has the server bring the user's tasks up to date. The replies are not read.
    static void updateAllMisstions();
    /// Asks for the newbie and the daily tasks at once; when both have come or failed, the lists change
    /// together and `done` runs. A list whose request failed keeps what it held. The lists must outlive
    /// `owner`.
    static void loadBoth(Owner owner, std::vector<RVTaskModel>& newer, std::vector<RVTaskModel>& daily,
                         Action done);
};

}  // namespace rovane
