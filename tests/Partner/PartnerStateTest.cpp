#include "App/State/RVSession.h"
#include "Partner/Model/RVPresentWebTool.h"
#include "Partner/Model/RVSgsHelper.h"
#include "Support/ChatTest.h"

namespace rovane {
namespace {

using namespace std::chrono_literals;

/// The demo viewer's treasure hunt and gift packs against the sandbox, over the API and the room's chat.
class PartnerStateTest : public ChatTest {
protected:
    PartnerStateTest() {
        launch();
        signIn();
    }
    ~PartnerStateTest() override { quit(); }

    static QString uid() { return RVSession::shared().user().uid; }

    /// What the operation ended with: "succeed: …" or "failed: …".
    SgsOutcome recording(QStringList& ends) {
        return {.owner = &listener,
                .succeed = [&ends](const QString& message) { ends += "succeed: " + message; },
                .failed = [&ends](const QString& message) { ends += "failed: " + message; }};
    }

    void load() {
        QStringList ends;
        RVSgsHelper::shared().loadWithUid(uid(), recording(ends));
        settle();
        ASSERT_EQ(ends, QStringList{"succeed: 加载完成"});
    }

    int roomOfGame(int game) const {
        return std::ranges::find(world.rooms, game, &sandbox::Room::gameId)->id;
    }

    std::vector<QJsonObject> sent(const QString& cmdid) const {
        std::vector<QJsonObject> commands;
        std::ranges::copy_if(chat.received, std::back_inserter(commands),
                             [&cmdid](const QJsonObject& command) { return command["cmdid"] == cmdid; });
        return commands;
    }
};

TEST_F(PartnerStateTest, AClaimIsRepeatedWhileCluesRemainAndEndsWhenTheServerStopsCountingDown) {
    struct Case {
        const char* name;
        std::vector<int> remaining;
        QString end;
    };
    const std::vector<Case> cases{
        {"counts down to none", {2, 1, 0}, "succeed: 领取成功"},
        {"says the same twice", {3, 3, 3}, "failed: 网络异常"},
        {"says less than none", {-1}, "succeed: 领取成功"},
    };
    load();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        size_t replies = 0;
        server.override("info.sgsreward", [&](const sandbox::Request&) {
            const int left = test.remaining[std::min(replies, test.remaining.size() - 1)];
            ++replies;
            return sandbox::ok(
                QJsonObject{{"remainReward", left}, {"curNum", int(replies) * 10}, {"monthNum", 7}});
        });
        QStringList ends;
        RVSgsHelper::shared().ringRecieveLineWithUid(uid(), "chat", recording(ends));
        settle();
        EXPECT_EQ(ends, QStringList{test.end});
        EXPECT_LE(replies, test.remaining.size()) << "no claim goes on for ever";
        if (test.end.startsWith("succeed")) {
            EXPECT_EQ(RVSgsHelper::shared().optModel()->curNum, qint64(replies) * 10)
                << "the last reply's count";
            EXPECT_EQ(RVSgsHelper::shared().optModel()->chat->targetType, RVSgsTarget::Claimed);
        }
        server.restore("info.sgsreward");
    }
}

TEST_F(PartnerStateTest, AnExchangeInFlightTakesNoSecondAndNeedsABoundAccount) {
    load();
    RVSgsHelper& helper = RVSgsHelper::shared();
    QStringList ends;
    EXPECT_TRUE(helper.sgsRecieveGiftWithUid(uid(), "zhusha", recording(ends)));
    EXPECT_FALSE(helper.sgsRecieveGiftWithUid(uid(), "zhusha", recording(ends)));
    settle();
    EXPECT_EQ(server.requests("info.sgsgetreward").size(), 1U);
    EXPECT_EQ(ends, QStringList{"failed: 请先绑定三国杀账号"});

    ends.clear();
    helper.sgsBindAccWithUid(uid(), "zhuge", "2", recording(ends));
    settle();
    EXPECT_TRUE(helper.optModel()->isBind);
    EXPECT_TRUE(helper.sgsRecieveGiftWithUid(uid(), "zhusha", recording(ends)));
    settle();
    EXPECT_EQ(ends, QStringList({"succeed: 绑定成功", "failed: 线索不足"}));
    EXPECT_FALSE(helper.isExchanging());
}

TEST_F(PartnerStateTest, TheWatchTaskStepsAtThirtyAndSixtyMinutesOfTheRoom) {
    struct Case {
        qint64 watched;
        qint64 levelAtLoad;
        std::vector<Duration> steps;
    };
    for (const Case& test : std::vector<Case>{{0, 0, {1800s, 1800s}}, {2000, 1, {1600s}}, {5000, 2, {}}}) {
        SCOPED_TRACE(test.watched);
        server.override("info.sgstask",
                        sandbox::ok(QJsonObject{{"watch", QJsonObject{{"watchedSeconds", test.watched}}}}));
        int changes = 0;
        QObject counting;
        QObject::connect(&RVSgsHelper::shared(), &RVSgsHelper::taskDataShouldChange, &counting,
                         [&changes] { ++changes; });
        load();
        const RVSgsOptModel& state = *RVSgsHelper::shared().optModel();
        EXPECT_EQ(state.timeLevel, test.levelAtLoad);
        for (const Duration step : test.steps) {
            advance(step - 1s);
            EXPECT_EQ(RVSgsHelper::shared().optModel()->timeLevel, state.timeLevel) << "not yet";
            advance(1s);
        }
        EXPECT_EQ(RVSgsHelper::shared().optModel()->timeLevel, 2);
        EXPECT_EQ(RVSgsHelper::shared().optModel()->watch->targetType, RVSgsTarget::Reached);
        EXPECT_EQ(changes, int(test.steps.size()));
        EXPECT_FALSE(RVSgsHelper::shared().hasPendingWatchStep());
        server.restore("info.sgstask");
    }
}

TEST_F(PartnerStateTest, TheServersComeInTheOrderOfTheirMarksWithTheViewersAccount) {
    RVPresentWebTool& tool = RVPresentWebTool::shared();
    std::optional<QStringList> marks;
    tool.getSanguoshaAccountInfo(&listener, [&marks](const auto&, const std::optional<QStringList>& loaded,
                                                     const QString&) { marks = loaded; });
    settle();
    EXPECT_EQ(marks, QStringList({"1", "2", "9", "10"}));
    EXPECT_EQ(tool.serverArr()->at(3), "十区 赤壁鏖兵");
    ASSERT_TRUE(tool.sgsAccount());
    EXPECT_FALSE(tool.sgsAccount()->hasAccount()) << "the viewer has named none yet";

    server.override("sgs.serverlist", sandbox::refused("服务器维护中"));
    QString message;
    tool.getSanguoshaAccountInfo(
        &listener, [&message](const auto&, const auto&, const QString& told) { message = told; });
    settle();
    EXPECT_EQ(message, "服务器维护中");
    EXPECT_EQ(tool.serverArr()->size(), 4) << "a refusal keeps the list";
}

TEST_F(PartnerStateTest, PacksAreAskedForAndClaimedOverTheChatUntilTheRoomCloses) {
    BarrageTool& client = BarrageTool::shared();
    enter(client, roomInfo(roomOfGame(105)));
    ASSERT_TRUE(waitUntil([&client] { return client.connectState() == BarrageState::SignedIn; }));
    RVPresentWebTool& tool = RVPresentWebTool::shared();

    std::vector<QString> needTimes;
    qint64 watched = 0;
    tool.requestUserPresentInfo(&listener, [&](const RVPresentList& packs, qint64 seconds) {
        needTimes.clear();
        for (const RVPresentInfo& pack : packs)
            needTimes.push_back(pack.needTime + ":" + pack.status);
        watched = seconds;
    });
    ASSERT_TRUE(waitUntil([&] { return !needTimes.empty(); }));
    EXPECT_EQ(needTimes, (std::vector<QString>{"600:0", "1800:-1", "3600:-1", "7200:-1"}));
    EXPECT_EQ(watched, 1500);

    std::optional<bool> reached;
    tool.checkWatchTime({}, &listener, [&reached](bool answer) { reached = answer; });
    ASSERT_TRUE(waitUntil([&] { return reached.has_value(); }));
    EXPECT_FALSE(*reached) << "no level is never reached";
    EXPECT_EQ(sent("sgsontime").back(), (QJsonObject{{"cmdid", "sgsontime"}, {"", ""}}));

    std::optional<QString> told;
    tool.recievePresent({}, {}, {}, {}, &listener, [&told](bool, const QString& message) { told = message; });
    ASSERT_TRUE(waitUntil([&] { return told.has_value(); }));
    const QJsonObject claim = sent("sgsget").back();
    EXPECT_EQ(claim["level"], "1800");
    EXPECT_EQ(claim["sgsinfo"]["server_id"], "1");
    EXPECT_EQ(*told, "请填写正确的三国杀账号和服务器");

    tool.clearData();
    needTimes.clear();
    chat.push(roomOfGame(105), {{"cmdid", "sgsonlinetm"}, {"own", QJsonObject{{"60", QJsonObject()}}}});
    drain();
    EXPECT_TRUE(needTimes.empty()) << "a closed room's tool hears nothing";
    EXPECT_FALSE(tool.sgsAccount());
}

}  // namespace
}  // namespace rovane
