#include "Account/Model/UserTool.h"
#include "Activity/Model/ActivityRoutes.h"
#include "Activity/Model/LotteryChances.h"
#include "Activity/View/RVBonusView.h"
#include "Activity/View/RVGoldEggView.h"
#include "Activity/View/RVLotteryView.h"
#include "Activity/View/RVMoreActivityViewController.h"
#include "Activity/View/RVSlotsView.h"
#include "Activity/View/RVTaskController.h"
#include "App/State/RVSession.h"
#include "Chat/Model/ChatLines.h"
#include "Chat/View/RVKeyboardView.h"
#include "Media/MediaPlayer.h"
#include "MobileRoom/View/MPPlayController.h"
#include "Room/View/PlayController.h"
#include "Room/View/Portrait/MPMoreView.h"
#include "Room/View/Portrait/MPReadingView.h"
#include "Support/ChatTest.h"
#include "Ui/Button.h"
#include "Web/View/BridgedWebView.h"
#include "Web/View/H5BaseController.h"
#include "sandbox/DemoData.h"
#include "sandbox/routes/Routes.h"

namespace rovane {
namespace {

using Side = RoomRewardDrops::Side;

/// The viewer's rewards: tasks, activities, gold eggs, red envelopes and the slot machine.
class RewardsTour : public ChatTest {
protected:
    ~RewardsTour() override {
        quit();
        EXPECT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
    }

    PlayController* enterGameRoom() {
        auto* room =
            open<PlayController>(RVRoomConfig{.ID = QString::number(sandbox::kGameRoom), .title = "房间"});
        EXPECT_TRUE(waitUntil([] { return BarrageTool::shared().connectState() == BarrageState::SignedIn; }));
        settle();
        return room;
    }

    /// The claim button of the task row with that text.
    static Button* claimButtonOf(const QString& task) {
        View* row = find(task);
        for (QWidget* widget = row; widget; widget = widget->parentWidget()) {
            if (auto* button = widget->findChild<Button*>())
                return button;
        }
        return nullptr;
    }

    void passCaptcha(const QString& screen = {}) {
        // The sheet comes once the set-up has been fetched, which the clock does not wait for.
        ASSERT_TRUE(waitUntil([this] {
            settle();
            return find("通过验证") != nullptr;
        })) << "no captcha";
        settle();
        if (!screen.isEmpty())
            capture(screen);
        tap("通过验证");
        settle();
    }

    static bool isShown(const QWidget* view) { return view && view->isVisible(); }

    /// The signed-in viewer's task centre, once its rows have come.
    RVTaskController* openTaskCentre() {
        launch();
        signIn();
        tap("我的");
        tap("任务中心");
        auto* tasks = inSight<RVTaskController>();
        EXPECT_TRUE(tasks && waitUntil([&] { return !tasks->dailyTasks().empty(); }));
        settle();
        return tasks;
    }

    sandbox::Account& demo = *world.findAccount("demo");
};

TEST_F(RewardsTour, AClaimedDailyTaskReloadsTheLevelAndTheRowsAndCongratulatesOnLevelFive) {
    demo.level = 4;
    demo.experience = sandbox::World::experienceOfLevel(4) - 10;
    ASSERT_TRUE(openTaskCentre());
    EXPECT_TRUE(shows("Lv.4"));
    capture("task-centre");
    scrollTo("把喜欢的直播间分享给朋友");
    EXPECT_TRUE(shows("100金币 , 10经验值"));

    Button* claim = claimButtonOf("在直播间发送 5 条弹幕");
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->accessibleName(), "领取奖励");
    EXPECT_EQ(claimButtonOf("把喜欢的直播间分享给朋友")->accessibleName(), "进行中");
    EXPECT_FALSE(claimButtonOf("把喜欢的直播间分享给朋友")->isEnabled());
    tap(claim);
    ASSERT_TRUE(waitUntil([] { return find("成功升级到 Lv.5") != nullptr; }));
    const auto sent = server.requests("user/task.complete").back();
    EXPECT_EQ(sent.value("taskId"), "12");
    EXPECT_EQ(sent.value("type"), "2");
    EXPECT_FALSE(sent.has("roomId")) << "the centre claims for no room";
    settle();
    capture("task-centre-level-up");
    EXPECT_TRUE(shows("Lv.5"));
    EXPECT_EQ(claimButtonOf("在直播间发送 5 条弹幕")->accessibleName(), "进行中") << "the rows were reloaded";
    advance(2s);
    settle();
    EXPECT_FALSE(find("成功升级到 Lv.5"));

    // A refused claim says why and leaves the page as it was.
    const auto loads = server.requests("user/task.get").size();
    tap(claimButtonOf("在直播间发送 5 条弹幕"));
    EXPECT_EQ(server.requests("user/task.get").size(), loads);

    // A claim answered with no reply at all takes the busy overlay away with it.
    server.override("user/task.complete", sandbox::Response{.body = "null"});
    server.delay("user/task.complete", 1s);
    scrollTo("绑定手机号，账号更安全");
    tap(claimButtonOf("绑定手机号，账号更安全"));
    settle();
    EXPECT_TRUE(shows("正在操作..."));
    advance(1s);
    ASSERT_TRUE(waitUntil([] { return !find("正在操作..."); }));
}

TEST_F(RewardsTour, APullThatFindsNoTasksLeftSaysSo) {
    RVTaskController* tasks = openTaskCentre();
    ASSERT_TRUE(tasks);
    server.override("user/task.get", sandbox::ok(QJsonArray{}));
    drag({187, 200}, {187, 500});
    ASSERT_TRUE(waitUntil([&] { return tasks->dailyTasks().empty(); }));
    settle();
    EXPECT_TRUE(shows("暂无任务"));
    EXPECT_FALSE(shows("绑定手机号，账号更安全"));
}

TEST_F(RewardsTour, AClaimedRewardIsInTheMeTabsGoldAtOnceAndAShareCompletesTheSharingTask) {
    launch();
    signIn();
    tap("我的");
    const qint64 gold = demo.gold;
    ASSERT_TRUE(waitUntil([&] { return shows(QString("金币 %1").arg(gold)); }));
    tap("任务中心");
    auto* tasks = inSight<RVTaskController>();
    ASSERT_TRUE(tasks && waitUntil([&] { return !tasks->dailyTasks().empty(); }));
    settle();
    scrollTo("在直播间发送 5 条弹幕");
    tap(claimButtonOf("在直播间发送 5 条弹幕"));
    ASSERT_TRUE(waitUntil([&] { return demo.gold == gold + 100; }));
    // The note of the reward holds the screen's touches while it shows.
    advance(3s);
    ASSERT_TRUE(waitUntil([] { return !find("领取成功"); }));
    press(Qt::Key_Escape);
    settle();
    EXPECT_TRUE(shows(QString("金币 %1").arg(gold + 100))) << textsInSight().join(" | ").toStdString();

    // The platform hears of a share as it starts; the sharing task can then be claimed.
    UserTool::userDidShared({});
    ASSERT_TRUE(waitUntil([&] { return demo.shares == 1; }));
    tap("任务中心");
    tasks = inSight<RVTaskController>();
    ASSERT_TRUE(tasks && waitUntil([&] { return !tasks->dailyTasks().empty(); }));
    settle();
    scrollTo("把喜欢的直播间分享给朋友");
    EXPECT_EQ(claimButtonOf("把喜欢的直播间分享给朋友")->accessibleName(), "领取奖励");
}

// Only a room's more panel follows a claim in its task entry: the tasks are asked again when the page closes.
TEST_F(RewardsTour, OnlyTheTaskCentreOfARoomAsksForTheTasksAgainAsItCloses) {
    ASSERT_TRUE(openTaskCentre());
    server.forgetRequests();
    press(Qt::Key_Escape);
    settle();
    EXPECT_TRUE(server.requests("user/task.get").empty()) << "from the me tab";

    Router::shared().open(pages::roomTaskCentre);
    settle();
    auto* tasks = inSight<RVTaskController>();
    ASSERT_TRUE(tasks && waitUntil([&] { return !tasks->dailyTasks().empty(); }));
    settle();
    server.forgetRequests();
    press(Qt::Key_Escape);
    settle();
    EXPECT_EQ(server.requests("user/task.get").size(), 2u) << "the newbie and the daily tasks";
}

TEST_F(RewardsTour, TheActivityCentreListsThisClientsActivitiesAndOpensOneAsAPage) {
    launch();
    tap("我的");
    tap("活动中心");
    auto* centre = inSight<RVMoreActivityViewController>();
    ASSERT_TRUE(centre && waitUntil([&] { return !centre->activities().empty(); }));
    settle();
    EXPECT_EQ(countOf(centre->activities()), 3);
    EXPECT_FALSE(find("电脑端专享：开黑周末")) << "it is meant for another client";
    EXPECT_TRUE(shows("2026-07-20 结束"));
    capture("activity-centre");
    tap("新人七日礼 每天登录领金币");
    auto* page = inSight<H5BaseController>();
    ASSERT_TRUE(page);
    EXPECT_TRUE(shows("新人七日礼 每天登录领金币"));

    // The page is the activity's own: its title, and its days from the world's start to the end listed.
    const auto text = [web = page->broswer()->page()](const QString& script) {
        return evaluate(web, script).toString();
    };
    const QString title = "(document.querySelector('h1') || {}).textContent";
    EXPECT_TRUE(waitUntil([&] { return text(title) == "新人七日礼 每天登录领金币"; }, kEnginePatience))
        << text(title).toStdString();
    EXPECT_TRUE(text("document.body.textContent").contains("活动时间 6 月 15 日 至 6 月 30 日"));
    capture("activity-page");
}

TEST_F(RewardsTour, TheActivityCentreKeepsItsCardsThroughAFailedPullAndAsksForNoFurtherPage) {
    launch();
    tap("我的");
    tap("活动中心");
    auto* centre = inSight<RVMoreActivityViewController>();
    ASSERT_TRUE(centre && waitUntil([&] { return countOf(centre->activities()) == 3; }));
    settle();
    const auto pullDown = [this] {
        drag({187, 200}, {187, 500});
        settle();
    };
    const size_t loaded = server.requests("actives/task/info.promote").size();
    server.hold("actives/task/info.promote");
    pullDown();
    ASSERT_EQ(server.requests("actives/task/info.promote").size(), loaded + 1);
    EXPECT_TRUE(shows("新人七日礼 每天登录领金币")) << "the cards stay while the list loads";
    server.restore("actives/task/info.promote");
    server.release("actives/task/info.promote");
    settle();
    server.override("actives/task/info.promote", sandbox::refused("服务器繁忙"));
    pullDown();
    ASSERT_EQ(server.requests("actives/task/info.promote").size(), loaded + 2);
    EXPECT_TRUE(shows("新人七日礼 每天登录领金币")) << "a refused pull keeps the cards shown before";
    server.restore("actives/task/info.promote");

    const size_t asked = server.requests("actives/task/info.promote").size();
    for (int pull = 0; pull < 3; ++pull)
        fling({187, 600}, {187, 100});
    settle();
    EXPECT_EQ(server.requests("actives/task/info.promote").size(), asked) << "the list is one page";
}

TEST_F(RewardsTour, AnEggDropsCountsDownAndIsSmashedByATrustedViewerAfterTheCaptcha) {
    launch();
    signIn();
    PlayController* room = enterGameRoom();
    ASSERT_TRUE(room);
    sandbox::dropReward(sandbox, sandbox::kGameRoom, "sword", 10);
    RoomRewardDrops& drops = room->rewardDrops();
    ASSERT_TRUE(waitUntil([&] { return isShown(drops.eggView(Side::Upright)); }));
    RVGoldEggView& egg = *drops.eggView(Side::Upright);
    EXPECT_EQ(egg.roomId(), "100") << "the views have the room before their first tap";
    advance(2s);
    settle();
    // A second at once and one a second, and one more for each of the two views as they land.
    EXPECT_EQ(egg.timeText(), "0:05");
    capture("gold-egg-countdown");

    tap(&egg);
    ASSERT_TRUE(shows("幸运金蛋"));
    EXPECT_TRUE(shows("还需要等待 00:00 后才能砸金蛋"));
    advance(1s);
    EXPECT_TRUE(shows("还需要等待 0:04 后才能砸金蛋")) << "the tip follows the countdown";
    capture("gold-egg-wait");

    advance(8s);
    ASSERT_TRUE(waitUntil([&] { return egg.isShaking(); }));
    EXPECT_FALSE(find("幸运金蛋")) << "the tip closes once the egg can be smashed";
    EXPECT_FALSE(drops.eggTool().isCounting()) << "the countdown ends at 0";
    settle();
    capture("gold-egg-ready");

    const qint64 gold = demo.gold;
    tap(&egg);
    passCaptcha("gold-egg-captcha");
    ASSERT_TRUE(waitUntil([] { return find("恭喜您获得66金币") != nullptr; }));
    EXPECT_EQ(demo.gold, gold + 66);
    EXPECT_TRUE(egg.showsShell());
    settle();
    capture("gold-egg-shell");
    advance(3200ms);
    settle();
    EXPECT_FALSE(egg.isVisible());

    // A refusal without an extra prize is told as it is, not as a prize.
    server.override("actives/sword/getgold.100",
                    sandbox::Response{.body = R"({"code":1,"message":"金蛋已经被砸完了","data":{}})"});
    sandbox::dropReward(sandbox, sandbox::kGameRoom, "sword", 1);
    advance(2s);
    ASSERT_TRUE(waitUntil([&] { return egg.isShaking(); }));
    tap(&egg);
    passCaptcha();
    ASSERT_TRUE(waitUntil([] { return find("金蛋已经被砸完了") != nullptr; }));
    EXPECT_FALSE(find("知道了"));
}

TEST_F(RewardsTour, AnEnvelopeIsGrabbedOnceItIsReadyAndTheLandscapeViewFollows) {
    launch();
    signIn();
    PlayController* room = enterGameRoom();
    ASSERT_TRUE(room);
    sandbox::dropReward(sandbox, sandbox::kGameRoom, "bonus", 300);
    RoomRewardDrops& drops = room->rewardDrops();
    ASSERT_TRUE(waitUntil([&] { return isShown(drops.envelopeView(Side::Upright)); }));
    EXPECT_EQ(drops.envelopeView(Side::Upright)->timeText(), "4:59");
    EXPECT_EQ(drops.envelopeView(Side::Landscape)->timeText(), "4:59");
    tap(drops.envelopeView(Side::Upright));
    EXPECT_FALSE(find("通过验证")) << "an envelope that counts down cannot be grabbed";
    capture("red-envelope-countdown");

    advance(300s);
    ASSERT_TRUE(waitUntil([&] { return drops.envelopeView(Side::Upright)->timeText().isEmpty(); }));
    tap(drops.envelopeView(Side::Upright));
    passCaptcha();
    ASSERT_TRUE(waitUntil([] { return find("恭喜您获得66金币") != nullptr; }));
    EXPECT_FALSE(drops.envelopeView(Side::Upright)->isVisible());

    // The next envelope, announced ready at once, shows again to be grabbed.
    chat.push(sandbox::kGameRoom, {{"cmdid", "active_come_santa"},
                                   {"source", "bonus"},
                                   {"type", 1},
                                   {"lefttm", 0},
                                   {"uid", 0},
                                   {"nickname", "主播的红包"},
                                   {"avatar", ""}});
    drain();
    EXPECT_TRUE(isShown(drops.envelopeView(Side::Upright)));
    EXPECT_TRUE(drops.envelopeView(Side::Upright)->timeText().isEmpty());
}

TEST_F(RewardsTour, TheSlotMachineEarnsAChanceByWatchingAndRollsToThePrize) {
    demo.lotteryWait = 3;
    launch();
    signIn();
    PlayController* room = enterGameRoom();
    ASSERT_TRUE(room);
    ASSERT_TRUE(waitUntil([] { return LotteryChances::shared().info().lefttime == 3; }));
    advance(4s);
    const RVLotteryInfo& lottery = LotteryChances::shared().info();
    EXPECT_EQ(lottery.chance, 2);
    EXPECT_EQ(lottery.totalChance, 2);
    EXPECT_EQ(lottery.lefttime, 1800);
    EXPECT_TRUE(room->keyboard()->isMoreDotShown());

    tap("更多");
    EXPECT_FALSE(room->keyboard()->isMoreDotShown()) << "the panel that it points to is open";
    capture("room-more-chances");
    // The third chance ends the series: the game room's wait stays at 0. Half an hour is skipped, as the
    // chat would go quiet meanwhile.
    RVLotteryInfo nearlyThere = lottery;
    nearlyThere.lefttime = 2;
    LotteryChances::shared().take(nearlyThere);
    advance(3s);
    EXPECT_EQ(lottery.chance, 3);
    EXPECT_EQ(lottery.lefttime, 0);
    advance(10s);
    EXPECT_EQ(lottery.chance, 3);
    tap("老虎机");
    auto* machine = inSight<RVLotteryView>();
    ASSERT_TRUE(machine);
    EXPECT_TRUE(shows("还有3次机会哦"));
    capture("slot-machine");
    tap("开始抽奖");
    passCaptcha();
    ASSERT_TRUE(waitUntil([&] { return machine->slotsView()->isRolling(); }));
    EXPECT_EQ(lottery.chance, 2) << "the chance goes as the prize comes";
    EXPECT_EQ(machine->resultText(), "正在抽奖中...");
    advance(1s);
    capture("slot-machine-rolling");
    advance(15s);
    settle();
    EXPECT_EQ(machine->resultText(), "恭喜你获得25枚金币");
    EXPECT_EQ(machine->slotsView()->shownText(), "0025");
    capture("slot-machine-prize");

    // Without a prize nothing rolls and the chance stays.
    server.override("actives/lottery/lottery.6",
                    sandbox::Response{.body = R"({"code":0,"message":"OK","data":{}})"});
    tap("开始抽奖");
    ASSERT_TRUE(waitUntil([&] { return machine->resultText() == "摇奖机坏了"; }));
    EXPECT_EQ(lottery.chance, 2);
    EXPECT_FALSE(machine->slotsView()->isRolling());
}

TEST_F(RewardsTour, ThePortraitRoomShowsEggsButNoEnvelopes) {
    launch();
    // The first-use guides, which would lie over the room, were seen already.
    MPReadingView seen;
    signIn();
    auto* room =
        open<MPPlayController>(std::vector{RVRoomConfig{.ID = QString::number(sandbox::kPortraitRoom)}}, 0);
    ASSERT_TRUE(waitUntil([] { return BarrageTool::shared().connectState() == BarrageState::SignedIn; }));
    // What a person at the demo says in the chat to drop them.
    ChatLines::send(BarrageTool::shared(), {.text = "/红包"}, room->session().standing().mascots);
    ChatLines::send(BarrageTool::shared(), {.text = "/金蛋"}, room->session().standing().mascots);
    RoomRewardDrops& drops = room->rewardDrops();
    ASSERT_TRUE(waitUntil([&] { return isShown(drops.eggView(Side::Upright)); }));
    EXPECT_FALSE(drops.envelopeView(Side::Upright));
    advance(2s);
    settle();
    // A second at once and one a second, and one as the egg lands.
    EXPECT_EQ(drops.eggView(Side::Upright)->timeText(), "0:06");
    capture("portrait-gold-egg");

    // The menu asks for the tasks as it opens, and marks the waiting rewards.
    tap("更多");
    ASSERT_TRUE(waitUntil([] {
        auto* task = inSight<MPMoreTaskCell>();
        return task && task->showsBadge();
    }));
    settle();
    capture("portrait-more-rewards");
}

}  // namespace
}  // namespace rovane
