#include "Activity/Model/RVTaskDataTool.h"
#include "App/State/RVSession.h"
#include "Support/AppTest.h"

namespace rovane {
namespace {

QJsonObject task(int id, int type, const QJsonValue& status, const QJsonValue& progress = {}) {
    QJsonObject json{{"id", id}, {"type", type}, {"description", QString("任务%1").arg(id)}};
    if (!status.isNull())
        json["status"] = status;
    if (!progress.isNull())
        json["progress"] = progress;
    return json;
}

std::vector<qint64> idsOf(const std::vector<RVTaskModel>& tasks) {
    std::vector<qint64> ids;
    std::ranges::transform(tasks, std::back_inserter(ids), &RVTaskModel::ID);
    return ids;
}

class TaskDataToolTest : public AppTest {
protected:
    void SetUp() override {
        server.override("user/task.get", [this](const sandbox::Request& request) {
            world.user(request);
            return request.value("type") == "1" ? sandbox::ok(newbie) : sandbox::ok(daily);
        });
        launch();
        signIn();
    }

    RVTaskDataTool::Tasks load() {
        const QObject call;
        RVTaskDataTool::Tasks loaded;
        RVTaskDataTool::shared().requestTaskData(&call,
                                                 [&](const RVTaskDataTool::Tasks& tasks) { loaded = tasks; });
        drain();
        return loaded;
    }

    QJsonArray newbie{task(1, 1, 2), task(2, 1, 1), task(3, 1, 0)};
    QJsonArray daily{task(11, 2, 2), task(12, 2, 3), task(13, 2, 1)};
};

TEST_F(TaskDataToolTest, DailyTasksComeFirstAndAFailedListIsTheOneFromBefore) {
    RVTaskDataTool::Tasks tasks = load();
    EXPECT_EQ(idsOf(tasks.claimable), (std::vector<qint64>{11, 1}));
    EXPECT_EQ(idsOf(tasks.inProgress), (std::vector<qint64>{13, 2}));
    EXPECT_TRUE(RVTaskDataTool::shared().hasReward());

    server.override("user/task.get", [](const sandbox::Request& request) {
        return request.value("type") == "1" ? sandbox::refused("忙")
                                            : sandbox::ok(QJsonArray{task(14, 2, 1)});
    });
    tasks = load();
    EXPECT_EQ(idsOf(tasks.claimable), std::vector<qint64>{1});
    EXPECT_EQ(idsOf(tasks.inProgress), (std::vector<qint64>{14, 2}));

    server.override("user/task.get", sandbox::ok(QJsonArray{task(15, 2, 1)}));
    tasks = load();
    EXPECT_TRUE(tasks.claimable.empty());
    EXPECT_FALSE(RVTaskDataTool::shared().hasReward());
}

TEST_F(TaskDataToolTest, TheNextUserGetsNoneOfThePreviousUsersRewards) {
    load();
    ASSERT_TRUE(RVTaskDataTool::shared().hasReward());
    RVSession::shared().resetUserData();
    EXPECT_FALSE(RVTaskDataTool::shared().hasReward());

    signIn("admin");
    server.drop("user/task.get");
    const RVTaskDataTool::Tasks tasks = load();
    EXPECT_TRUE(tasks.claimable.empty() && tasks.inProgress.empty());
    EXPECT_FALSE(RVTaskDataTool::shared().hasReward());
}

TEST_F(TaskDataToolTest, AGuestUpdatesNoTasks) {
    server.forgetRequests();
    RVTaskModel::updateAllMisstions();
    drain();
    EXPECT_EQ(server.requests("user/task.get").size(), 2u);

    RVSession::shared().resetUserData();
    server.forgetRequests();
    RVTaskModel::updateAllMisstions();
    drain();
    EXPECT_TRUE(server.requests("user/task.get").empty());
}

TEST(TaskModelTest, ProgressShowsASliverAndGivesAStatusUnlessTheReplyHasOne) {
    struct Case {
        QJsonValue progress;
        QJsonValue status;
        double progressPer;
        TaskStatus expected;
    };
    const auto progress = [](const QJsonValue& current, const QJsonValue& total) {
        return QJsonObject{{"current", current}, {"total", total}};
    };
    for (int row = 0; const Case& each : std::vector<Case>{
                          {progress(0, 5), {}, 0.05, TaskStatus::InProgress},
                          {progress(2, 5), {}, 0.4, TaskStatus::InProgress},
                          {progress(7, 5), {}, 1, TaskStatus::Claimable},
                          {progress(3, 0), 1, 0.05, TaskStatus::InProgress},
                          {progress(3, 0), {}, 0.05, TaskStatus::Unknown},
                          {progress(5, 5), 1, 1, TaskStatus::InProgress},
                          {{}, 2, 0, TaskStatus::Claimable},
                          {progress("4", "8"), {}, 0.5, TaskStatus::InProgress},
                          {"broken", {}, 0, TaskStatus::Unknown},
                      }) {
        SCOPED_TRACE(row++);
        const RVTaskModel model = RVTaskModel::fromJson(task(1, 2, each.status, each.progress));
        EXPECT_DOUBLE_EQ(model.progressPer, each.progressPer);
        EXPECT_EQ(model.status, each.expected);
    }
}

}  // namespace
}  // namespace rovane
