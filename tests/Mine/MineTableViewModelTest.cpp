#include "Mine/Model/MineTableViewModel.h"
#include "Support/AppTest.h"

namespace rovane {
namespace {

std::vector<RVTaskModel> tasksWith(int claimable, int open) {
    std::vector<RVTaskModel> tasks(claimable, {.status = TaskStatus::Claimable});
    tasks.resize(claimable + open, {.status = TaskStatus::InProgress});
    return tasks;
}

TEST(TaskSummaryTest, RewardsComeBeforeOpenTasks) {
    EXPECT_EQ(taskSummary(tasksWith(2, 5)), "有2个奖励可以领取");
    EXPECT_EQ(taskSummary(tasksWith(0, 3)), "有3个任务尚未完成");
    EXPECT_EQ(taskSummary({}), "已完成所有任务");
    EXPECT_EQ(taskSummary({{.status = TaskStatus::Unknown}}), "已完成所有任务");
}

class TaskSummaryRequestTest : public AppTest {
protected:
    void SetUp() override {
        launch();
        signIn();
    }

    std::optional<QString> summary() {
        const QObject call;
        std::optional<QString> result = "unanswered";
        TaskSummaryRequest().start(&call, [&](std::optional<QString> answer) { result = answer; });
        drain();
        return result;
    }
};

TEST_F(TaskSummaryRequestTest, AllIsDoneOnlyWhenBothListsCame) {
    EXPECT_EQ(summary(), "有3个奖励可以领取");
    server.override("user/task.get", [](const sandbox::Request& request) {
        return request.value("type") == "1" ? sandbox::refused("稍后再试")
                                            : sandbox::ok(QJsonArray{QJsonObject{{"status", 1}}});
    });
    EXPECT_EQ(summary(), "有1个任务尚未完成") << "what was counted still shows";
    server.override("user/task.get", [](const sandbox::Request& request) {
        return request.value("type") == "1" ? sandbox::Response{.broken = true} : sandbox::ok(QJsonArray());
    });
    EXPECT_EQ(summary(), std::nullopt);
    server.override("user/task.get", sandbox::ok(QJsonArray()));
    EXPECT_EQ(summary(), "已完成所有任务");
}

TEST(NewestActivityTest, IsTheFirstOneForThisClient) {
    const auto list = [](std::initializer_list<std::pair<const char*, const char*>> items) {
        QJsonArray data;
        for (const auto& [id, client] : items)
            data.append(QJsonObject{{"id", id}, {"client", client}});
        return Json(QJsonObject{{"data", data}});
    };
    EXPECT_EQ(newestActivityId(list({{"9", "2"}, {"8", "1,2"}, {"7", "1"}})), "8");
    EXPECT_EQ(newestActivityId(list({{"9", "2"}})), "");
    EXPECT_EQ(newestActivityId(Json()), "");
}

}  // namespace
}  // namespace rovane
