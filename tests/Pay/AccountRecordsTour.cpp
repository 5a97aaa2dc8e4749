#include "Gift/Model/GiftCommands.h"
#include "Network/Barrage/BarrageTool.h"
#include "Pay/RechargeSupport.h"
#include "Room/Model/LiveTool.h"
#include "Room/View/PlayController.h"
#include "sandbox/DemoData.h"
#include "sandbox/routes/Routes.h"

namespace rovane {
namespace {

class AccountRecordsTour : public RechargeTest {
protected:
    static constexpr auto kRecharges = "log.charge";
    static constexpr auto kGiftUses = "log.giftuse";
    static constexpr auto kBets = "guess.userList";
    static constexpr QPoint kListMiddle{187, 400};

    void openRecords() {
        launch();
        signIn();
        openRecharge();
        tap("账户明细");
        settle();
    }
    void scrollToEnd() {
        wheel(kListMiddle, 40);
        settle();
    }
    void pullDown() {
        wheel(kListMiddle, -40);
        drag({187, 250}, {187, 550});
        settle();
    }
    QStringList startsAsked(const QString& part) const {
        QStringList starts;
        for (const sandbox::Request& request : server.requests(part))
            starts << request.value("start");
        return starts;
    }
};

TEST_F(AccountRecordsTour, TheSegmentsListThisMonthByDayAndPageByTwenty) {
    openRecords();
    const std::vector<sandbox::Request> asked = server.requests(kRecharges);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].value("stime"), "2026-06-01");
    EXPECT_EQ(asked[0].value("etime"), "2026-06-15");
    EXPECT_EQ(asked[0].value("nums"), "20");
    EXPECT_EQ(asked[0].value("start"), "0");
    EXPECT_TRUE(server.requests(kGiftUses).empty() && server.requests(kBets).empty()) << "only the shown one";
    for (const QString text : {"2026-06-13", "支付 ￥12 购买840金币", "充值成功", "10:00", "R2026061300001",
                               "2026-06-11", "充值失败"})
        EXPECT_TRUE(shows(text)) << text.toStdString();
    capture("account-records");

    // Twenty-seven gifts: a full page, then the seven that are left, and nothing is asked after that.
    tap("消费记录");
    settle();
    // The gifts and anchors of this world.
    EXPECT_TRUE(shows("玫瑰 x 1"));
    EXPECT_TRUE(shows("送给主播  老猫打野"));
    EXPECT_TRUE(shows("2026-06-15"));
    capture("account-records-gifts");
    scrollToEnd();
    scrollToEnd();
    EXPECT_EQ(startsAsked(kGiftUses), QStringList({"0", "20"}));
    EXPECT_FALSE(shows("没有更多了")) << "the footer goes at the end";

    tap("竞猜记录");
    settle();
    const std::vector<sandbox::Request> bets = server.requests(kBets);
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(bets[0].value("pages"), "1");
    EXPECT_EQ(bets[0].value("rows"), "20");
    EXPECT_EQ(bets[0].value("lastId"), "0");
    for (const QString text :
         {"直播间 - 老猫打野 - 竞猜中", "等待结果", "赢 180", "输 200", "流局", "投注 100"})
        EXPECT_TRUE(shows(text)) << text.toStdString();
    capture("account-records-bets");

    // Every visit starts again from the first page.
    tap("充值记录");
    settle();
    EXPECT_EQ(startsAsked(kRecharges), QStringList({"0", "0"}));
    EXPECT_TRUE(shows("R2026061300001"));
}

TEST_F(AccountRecordsTour, OnlyTheRefreshOfTheGiftsReadsTheirTotal) {
    // A full page, then a last gift whose reply counts none: the later page is read by its records alone.
    server.override(kGiftUses, [](const sandbox::Request& request) {
        const bool first = request.value("start") == "0";
        QJsonArray logs;
        for (int record = 0; record < (first ? 20 : 1); ++record)
            logs.append(QJsonObject{{"name", first ? "鲜花" : "跑车"},
                                    {"count", 1},
                                    {"nickname", "阿杰游戏"},
                                    {"dateline", "2026-06-14 09:30:00"}});
        return sandbox::ok(QJsonObject{{"logs", logs}, {"cnt", first ? 20 : 0}});
    });
    openRecords();
    tap("消费记录");
    settle();
    scrollToEnd();
    scrollToEnd();
    EXPECT_EQ(startsAsked(kGiftUses), QStringList({"0", "20"}));
    EXPECT_TRUE(shows("跑车 x 1"));
}

TEST_F(AccountRecordsTour, APullEmptiesTheListAtOnceAndAFailedOneLeavesItEmpty) {
    openRecords();
    ASSERT_TRUE(shows("R2026061300001"));
    server.hold(kRecharges);
    pullDown();
    EXPECT_FALSE(shows("R2026061300001"));
    EXPECT_TRUE(shows("加载中"));
    server.release(kRecharges);
    settle();
    server.override(kRecharges, sandbox::refused("服务器繁忙"));
    pullDown();
    EXPECT_TRUE(shows("数据错误"));
    EXPECT_FALSE(shows("R2026061300001"));
}

TEST_F(AccountRecordsTour, AGiftJustGivenHeadsTheSpendingRecordAndABetTheQuizRecord) {
    launch();
    signIn();
    open<PlayController>(RVRoomConfig{.ID = QString::number(sandbox::kGameRoom), .title = "房间"});
    ASSERT_TRUE(waitUntil([] { return BarrageTool::shared().connectState() == BarrageState::SignedIn; }));
    const qint64 gold = account().gold;
    ASSERT_TRUE(GiftCommands::sendGift(BarrageTool::shared(), 1, 3));
    ASSERT_TRUE(waitUntil([&] { return account().gold == gold - 30; }));
    const qint64 coins = account().coin;
    LiveTool::userGuessBetGuessId("9001", 1, 50, {});
    ASSERT_TRUE(waitUntil([&] { return account().coin == coins - 50; }));
    sandbox::settleQuiz(sandbox, sandbox::kGameRoom, "9001", 2);
    press(Qt::Key_Escape);
    settle();
    openRecharge();
    tap("账户明细");
    settle();
    tap("消费记录");
    settle();
    EXPECT_TRUE(shows("玫瑰 x 3")) << textsInSight().join(" | ").toStdString();
    const View* given = find("玫瑰 x 3");
    const View* seeded = find("玫瑰 x 1");
    ASSERT_TRUE(given && seeded);
    EXPECT_LT(given->mapToGlobal(QPoint()).y(), seeded->mapToGlobal(QPoint()).y()) << "newest first";

    tap("竞猜记录");
    settle();
    EXPECT_TRUE(shows("投注 50")) << textsInSight().join(" | ").toStdString();
    EXPECT_TRUE(shows("输 50")) << "the quiz was settled against the bet";
}

TEST_F(AccountRecordsTour, ALaterPageThatAnswersAfterARefreshBeganIsDropped) {
    openRecords();
    tap("消费记录");
    settle();
    server.hold(kGiftUses);
    scrollToEnd();
    ASSERT_EQ(startsAsked(kGiftUses), QStringList({"0", "20"}));
    server.restore(kGiftUses);  // the refresh is answered first, the later page after it
    pullDown();
    ASSERT_EQ(startsAsked(kGiftUses), QStringList({"0", "20", "0"}));
    ASSERT_EQ(server.repliesHeld(), 1);
    server.release(kGiftUses);
    settle();

    // Had the seven been merged, the list would be at its end; it is at its first page.
    scrollToEnd();
    EXPECT_EQ(startsAsked(kGiftUses), QStringList({"0", "20", "0", "20"}));
}

TEST_F(AccountRecordsTour, ARowLeavesNothingOfTheRecordItShowedBefore) {
    const auto oneRecord = [this](const QString& part, const char* listKey, QJsonObject record) {
        server.restore(part);
        server.override(part, sandbox::ok(QJsonObject{{listKey, QJsonArray{record}}, {"cnt", 1}}));
    };
    const QString today = "2026-06-15 09:30:00";
    oneRecord(kRecharges, "logs", {{"status", 2}, {"orderId", "R1"}, {"dateline", today}});
    openRecords();
    ASSERT_TRUE(shows("充值成功"));
    oneRecord(kRecharges, "logs", {{"status", 7}, {"orderId", "R2"}, {"dateline", today}});
    pullDown();
    EXPECT_TRUE(shows("R2"));
    EXPECT_FALSE(shows("充值成功")) << "an unknown status has no text";

    oneRecord(kGiftUses, "logs", {{"name", "鲜花"}, {"count", 2}, {"nickname", "夜雨"}, {"dateline", today}});
    tap("消费记录");
    settle();
    ASSERT_TRUE(shows("鲜花 x 2"));
    oneRecord(kGiftUses, "logs",
              {{"name", QJsonValue()}, {"count", 3}, {"nickname", "星河"}, {"dateline", today}});
    pullDown();
    EXPECT_FALSE(shows("鲜花"));
    EXPECT_FALSE(shows("送给主播")) << "a gift without a name shows none of the row's texts";
    EXPECT_FALSE(shows("09:30"));

    oneRecord(kBets, "list", {{"status", 1}, {"updateTime", 1781487000}});
    tap("竞猜记录");
    settle();
    ASSERT_TRUE(shows("等待结果"));
    oneRecord(kBets, "list", {{"status", 9}, {"updateTime", 1781487000}});
    pullDown();
    EXPECT_FALSE(shows("等待结果"));
}

TEST_F(AccountRecordsTour, AFailedRefreshSaysWhyAndATotalOfNoneShowsNoRows) {
    server.override(kRecharges, sandbox::Response{.broken = true});
    server.override(kBets, sandbox::refused("服务器繁忙"));
    openRecords();
    EXPECT_TRUE(shows("网络错误"));
    tap("竞猜记录");
    settle();
    EXPECT_TRUE(shows("数据错误"));
    server.override(
        kGiftUses,
        sandbox::ok(QJsonObject{
            {"cnt", 0},
            {"logs", QJsonArray{QJsonObject{{"name", "鲜花"}, {"dateline", "2026-06-15 09:30:00"}}}}}));
    tap("消费记录");
    settle();
    EXPECT_TRUE(shows("暂无数据"));
    EXPECT_FALSE(shows("鲜花"));
}

}  // namespace
}  // namespace rovane
