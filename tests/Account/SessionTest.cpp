#include "Account/Model/UserTool.h"
#include "App/State/RVSession.h"
#include "Common/Model/DeviceTool.h"
#include "Support/EndpointTest.h"
#include "Ui/Alert.h"
#include "sandbox/World.h"

#include <QJsonDocument>
#include <QTemporaryDir>

namespace rovane {
namespace {

using SessionTest = AppTest;

constexpr auto kSignInInvalid = "登录失效，请重新登录！";

/// Remembers how each request of a test ended.
struct Outcomes {
    QStringList ends;
    std::vector<Json> replies;
    Lifetime owner;

    Callbacks callbacks() {
        return {
            .owner = &owner,
            .success = [this](const Json& reply) { record("success", reply); },
            .error = [this](const Json& reply) { record("error", reply); },
            .failure = [this] { ends += "failure"; },
        };
    }

    void record(const QString& end, const Json& reply) {
        ends += end;
        replies.push_back(reply);
    }
};

TEST_F(SessionTest, ASignInSurvivesARestartAndACode100EndsItWithOneAlert) {
    launch();
    signIn();
    RVSession& session = RVSession::shared();
    EXPECT_EQ(session.user().nickname, "追风少年");
    EXPECT_EQ(session.user().rich.gold.count, 200'000);

    world.findAccount("demo")->mobile.clear();
    Outcomes outcomes;
    UserTool::getUserInfo(outcomes.callbacks());
    drain();
    EXPECT_EQ(outcomes.ends, QStringList{"success"});
    EXPECT_FALSE(session.user().isBindMobile());

    UserTool::uploadAvatar(smallJpeg(), false, outcomes.callbacks());
    drain();
    EXPECT_EQ(outcomes.ends.last(), "success");
    const sandbox::Request upload = server.requests("qn/upload/user.avatar").back();
    EXPECT_EQ(upload.files.value("file").fileName, "userAvatar.jpg");
    EXPECT_EQ(upload.files.value("file").contentType, "image/jpeg");
    EXPECT_EQ(upload.files.value("file").bytes, smallJpeg());
    EXPECT_EQ(world.uploads.size(), 1);

    const QString token = session.user().token;
    restart();
    EXPECT_TRUE(RVSession::shared().isLogin());
    EXPECT_EQ(RVSession::shared().user().token, token);
    EXPECT_EQ(RVSession::shared().user().uid, "9001");
    EXPECT_FALSE(server.requests("user/user.info").empty()) << "the stored user is refreshed at start";

    world.endAllSessions();
    UserTool::getUserRich(outcomes.callbacks());
    UserTool::getUserFollow(outcomes.callbacks());
    settle();
    EXPECT_FALSE(RVSession::shared().isLogin());
    EXPECT_EQ(RVSession::shared().user().account, "demo") << "the sign-in page is filled in again";
    EXPECT_TRUE(shows(kSignInInvalid));
    EXPECT_EQ(allInSight<Alert>().size(), 1u);
    EXPECT_EQ(outcomes.ends.sliced(outcomes.ends.size() - 2), (QStringList{"error", "error"}));

    restart();
    EXPECT_FALSE(RVSession::shared().isLogin());
}

TEST_F(SessionTest, ASandboxStartedAgainKnowsWhoHadSignedInButNotWhoSignedOut) {
    const QTemporaryDir folder;
    const QString kept = folder.filePath("sessions.json");
    const auto tokenOf = [](const sandbox::Response& response) {
        return QJsonDocument::fromJson(response.body)["data"]["token"].toString();
    };
    const auto asking = [](const QString& token) { return sandbox::Request{.query = {{"sid", token}}}; };
    auto before = std::make_unique<sandbox::World>();
    before->keepSessionsIn(kept);
    const QString stays = tokenOf(before->signIn(*before->findAccount("demo")));
    const QString goes = tokenOf(before->signIn(*before->findAccount("admin")));
    before->signOut(asking(goes));
    before.reset();

    sandbox::World after;
    after.keepSessionsIn(kept);
    EXPECT_EQ(after.user(asking(stays)).account, "demo");
    EXPECT_THROW(after.user(asking(goes)), sandbox::Refusal);
    EXPECT_THROW(after.user(asking("forged")), sandbox::Refusal);
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains(stays.toUtf8())) << "the file keeps no token itself";
}

TEST_F(SessionTest, TheUserRecordOnlyBringsLevelsAndBindingsUpToDate) {
    launch();
    signIn();
    RVSession& session = RVSession::shared();
    const RVUser before = session.user();
    server.override("user/user.info", sandbox::ok(QJsonObject{
                                          {"token", "other"},
                                          {"uid", "1"},
                                          {"nickname", "别人"},
                                          {"bindEmail", "new@example.com"},
                                          {"applyStauts", 3},
                                          {"slevel", QJsonObject{{"pos", 7}, {"level", 3}}},
                                          {"role", QJsonObject{{"level", QJsonObject{{"level", 30}}}}},
                                      }));
    UserTool::getUserInfo({});
    drain();
    EXPECT_EQ(session.user().token, before.token);
    EXPECT_EQ(session.user().uid, before.uid);
    EXPECT_EQ(session.user().nickname, before.nickname);
    EXPECT_EQ(session.user().bindEmail, "new@example.com");
    EXPECT_TRUE(session.user().bindMobile.isEmpty());
    EXPECT_EQ(session.user().applyLevel, 2);
    EXPECT_EQ(session.user().slevel.pos, 7);
    EXPECT_EQ(session.user().role.level.level, 30);

    server.hold("user/user.info");
    Outcomes outcomes;
    UserTool::getUserInfo(outcomes.callbacks());
    drain();
    session.resetUserData();
    server.release("user/user.info");
    drain();
    EXPECT_EQ(outcomes.ends, QStringList{"success"});
    EXPECT_TRUE(session.user().slevel.pos == 0 && session.user().bindEmail.isEmpty());
}

TEST_F(SessionTest, WatchRecordsOfOneUserAreNeverShownToTheNext) {
    launch();
    signIn("demo");
    Outcomes first;
    UserTool::getUserRecord(true, first.callbacks());
    drain();
    ASSERT_EQ(first.ends, QStringList{"success"});
    EXPECT_EQ(first.replies[0]["data"].safeDict().size(), 4);

    Outcomes again;
    UserTool::getUserRecord(true, again.callbacks());
    EXPECT_EQ(again.ends, QStringList{"success"}) << "the stored reply comes at once";
    drain();
    EXPECT_EQ(again.ends, (QStringList{"success", "success"}));

    RVSession::shared().resetUserData();
    signIn("admin");
    server.drop("user/record.watch_list");
    Outcomes next;
    UserTool::getUserRecord(true, next.callbacks());
    drain();
    EXPECT_EQ(next.ends, QStringList{"failure"});
}

TEST_F(SessionTest, UploadsAndTheDailyRewardReadTheirOwnReplies) {
    launch();
    signIn();
    Outcomes outcomes;
    server.override("qn/upload/user.avatar",
                    sandbox::Response{.body = R"(ok["a1.jpg","b\/2.jpg"])", .contentType = "text/plain"});
    UserTool::uploadCover("pictures", outcomes.callbacks());
    drain();
    ASSERT_EQ(outcomes.ends, QStringList{"success"});
    EXPECT_EQ(outcomes.replies[0].value(), QJsonArray({"a1.jpg", "b/2.jpg"}));

    server.override("qn/upload/user.avatar",
                    sandbox::Response{.body = "denied", .contentType = "text/plain"});
    UserTool::uploadAvatar(QString("pictures"), outcomes.callbacks());
    drain();
    EXPECT_EQ(outcomes.ends.last(), "error");
    EXPECT_EQ(outcomes.replies.back().value(), QJsonArray());

    // Outside the API client: no code counts as success, and 100 signs nobody out.
    server.override("user/widget.upload", sandbox::ok(QJsonObject{{"url", "x"}}));
    server.override("actives/task/info.receive", sandbox::refused("登录已失效", 100));
    UserTool::uploadAdviceImage(smallJpeg(), 1, outcomes.callbacks());
    drain();
    server.override("user/widget.upload", sandbox::Response{.body = R"({"message":"无"})"});
    UserTool::uploadAdviceImage(smallJpeg(), 2, outcomes.callbacks());
    drain();
    UserTool::recieveDailyTaskWithType(1, outcomes.callbacks());
    drain();
    server.override("qn/upload/user.avatar", sandbox::refused("登录已失效", 100));
    UserTool::uploadAvatar(smallJpeg(), true, outcomes.callbacks());
    drain();
    const std::vector<Json> last(outcomes.replies.end() - 4, outcomes.replies.end());
    EXPECT_EQ(outcomes.ends.sliced(outcomes.ends.size() - 4),
              (QStringList{"success", "success", "error", "error"}));
    EXPECT_EQ(last[0]["tag"].safeInt(), 1);
    EXPECT_EQ(last[1]["tag"].safeInt(), 2);
    EXPECT_TRUE(RVSession::shared().isLogin());
    EXPECT_FALSE(shows(kSignInInvalid));
}

TEST_F(SessionTest, FeedbackCarriesTheDeviceAndNumbersItsKindFromSeven) {
    launch();
    const QString suffix =
        QString(" 【设备号：%1,系统：%2 版本：%3】")
            .arg(DeviceTool::deviceModel(), DeviceTool::systemVersion(), DeviceTool::appVersion());
    for (const auto& [picked, type] : {std::pair{0, "7"}, {2, "9"}, {-1, ""}}) {
        UserTool::commitAdvicesWithContent("卡顿", "qq 1", picked, "a.jpg", {});
        drain();
        const sandbox::Request sent = server.requests("public/suggest.save").back();
        EXPECT_EQ(sent.form.value("content"), "卡顿" + suffix);
        EXPECT_EQ(sent.form.value("type"), type);
        EXPECT_EQ(sent.form.contains("type"), picked >= 0);
    }
    UserTool::commitAdvicesWithContent("", {}, 0, {}, {});
    drain();
    EXPECT_EQ(server.requests("public/suggest.save").back().form.value("content"), suffix);
}

}  // namespace
}  // namespace rovane
