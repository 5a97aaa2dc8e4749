#pragma once

#include "Activity/Model/RVTaskModel.h"
#include "App/State/RVSettings.h"
#include "Network/Callbacks.h"
#include "Subscribe/Model/WatchHistory.h"

namespace rovane {

/// What the rows of the me tab show besides the user.
struct MineTableViewModel {
    /// Empty while unknown or signed out.
    QString taskCenter;
    std::vector<WatchHistory> watchHistoryList;
    QString userLevel;
    bool activityNewShow = false;
};

/// The task row's text: rewards to claim before tasks still open.
QString taskSummary(const std::vector<RVTaskModel>& tasks);

/// Asks for the newbie and the daily tasks at once, and reports when both have answered. Either may fail.
class TaskSummaryRequest {
public:
    /// `done` gets the summary, or nothing when a request failed and no task was counted.
    void start(Owner owner, std::function<void(std::optional<QString> summary)> done);

private:
    struct Run;
};

/// The newest activity of the centre when the viewer last opened it: a newer one is marked new.
inline const DeviceSetting<QString> kSeenActivity{"me_activity_last_id"};

/// Empties the pictures kept on the disk and, in ad-hoc builds, the replies kept to show at once.
void clearCaches();

/// The id of the first activity in the reply's list that this client shows; empty when there is none.
QString newestActivityId(const Json& reply);

}  // namespace rovane
