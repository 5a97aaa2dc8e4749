#include "Account/Model/UserTool.h"
#include "App/State/RVSession.h"
#include "MobileRoom/View/MPPlayController.h"
#include "Subscribe/Model/BlackRoomTool.h"
#include "Subscribe/View/SubscribeController.h"
#include "Subscribe/View/SubscribeNoteController.h"
#include "Subscribe/View/WatchHistoryController.h"
#include "Support/AppTest.h"
#include "Ui/Button.h"
#include "Ui/Switch.h"

namespace rovane {
namespace {

class SubscribeTest : public AppTest {
protected:
    /// The buttons in sight with that name, from the top of the screen down.
    static std::vector<Button*> buttonsNamed(const QString& name) {
        std::vector<Button*> found;
        for (Button* button : allInSight<Button>()) {
            if (button->accessibleName() == name || button->title() == name)
                found.push_back(button);
        }
        std::ranges::sort(found, {}, [](const Button* button) { return centerOf(button).y(); });
        return found;
    }

    QString bellOfFirstRow() { return buttonsNamed("开播提醒").front()->picture(); }
};

TEST_F(SubscribeTest, AGuestGetsWholeRowsOfPhoneRoomsAndAUserOnlyTheirOwnLiveRooms) {
    launch();
    tap("订阅");
    EXPECT_TRUE(shows("登录即可获得关注主播的动态哦"));
    EXPECT_EQ(server.requests("chan/live").front().target.section('?', 0, 0),
              "/static/v2.1/chan/live/116/20/1.json");
    scrollTo("精彩不断 快来加入");
    const auto requested = server.requests("chan/live").size();

    signIn();
    EXPECT_TRUE(shows("游戏主播"));
    // 101 is the first game room that demo follows; 106 is followed but not live.
    EXPECT_TRUE(shows(world.room(101).title));
    EXPECT_FALSE(shows(world.room(106).title));

    RVSession::shared().resetUserData();
    settle();
    EXPECT_TRUE(shows("立即登录"));
    EXPECT_EQ(server.requests("chan/live").size(), requested) << "the recommendations are kept";

    signIn("admin");
    EXPECT_TRUE(shows(world.room(100).title));
    EXPECT_FALSE(shows(world.room(101).title)) << "nothing of the previous user shows";
}

TEST_F(SubscribeTest, EveryListPresentsAnUprightRoomInAStackOfItsOwnAndLeavesTheListAsItWas) {
    // 140 and 141 are upright rooms; demo follows and has watched 141.
    const QString recommended = world.room(sandbox::kPortraitRoom).nickname;
    const QString followed = world.room(sandbox::kPortraitRoom + 1).nickname;
    const auto opensOverTheList = [this](const QString& tile, const QString& list) {
        SCOPED_TRACE(tile.toStdString() + " on " + list.toStdString());
        scrollTo(tile);
        tap(tile);
        EXPECT_TRUE(presentedAlone<MPPlayController>());
        press(Qt::Key_Escape);
        advance(1s);
        EXPECT_FALSE(screen().isPresenting());
        EXPECT_TRUE(shows(list)) << "the list as it was";
    };

    launch();
    tap("订阅");
    opensOverTheList(recommended, "订阅");

    signIn();
    tap("娱乐主播");
    opensOverTheList(followed, "娱乐主播");

    tap("我的订阅");
    opensOverTheList(followed, "可在这里取消订阅主播、设置开播提醒");

    open<WatchHistoryController>();
    opensOverTheList(world.room(sandbox::kPortraitRoom + 1).title, "观看历史");
}

TEST_F(SubscribeTest, PhoneRoomsComeInWholeRowsOfTwoAndAtMostTwoRows) {
    int count = 0;
    server.override("chan/live", [&](const sandbox::Request&) {
        QJsonArray rooms;
        for (int index = 0; index < count; ++index)
            rooms.append(world.itemJson(world.room(sandbox::kPortraitRoom + index)));
        return sandbox::ok(QJsonObject{{"rooms", rooms}});
    });
    server.override("gamer/banner", sandbox::ok(QJsonObject{{"banner", QJsonArray()}}));
    const struct {
        int given;
        int shown;
    } cases[]{{1, 0}, {3, 2}, {5, 4}};
    for (const auto& [given, shown] : cases) {
        count = given;
        launch();
        tap("订阅");
        for (int index = 0; index < given; ++index) {
            EXPECT_EQ(shows(world.room(sandbox::kPortraitRoom + index).nickname), index < shown)
                << given << " rooms, the room " << index;
        }
        quit();
    }
}

TEST_F(SubscribeTest, ScrollingTowardsTheEndPutsTheTitleBarAwayAndBackTowardsTheStart) {
    launch();
    signIn();
    tap("订阅");
    auto* tab = inSight<SubscribeController>();
    fling({187, 500}, {187, 300});
    EXPECT_FALSE(tab->isTitleBarShown());
    EXPECT_TRUE(shows("游戏主播")) << "the segment bar stays";
    EXPECT_LT(centerOf(find("游戏主播")).y(), 64);
    fling({187, 300}, {187, 500});
    EXPECT_TRUE(tab->isTitleBarShown());
    EXPECT_GT(centerOf(find("游戏主播")).y(), 64);
}

TEST_F(SubscribeTest, TheTitleBarMovesAsTheDragBeginsAndAStillEndChangesNothing) {
    launch();
    signIn();
    tap("订阅");
    auto* tab = inSight<SubscribeController>();
    pressAt({187, 500});
    for (int y = 480; y >= 400; y -= 20)
        moveTo({187, y});
    EXPECT_FALSE(tab->isTitleBarShown()) << "towards the end, before the finger lifts";
    clock.advance(200ms);
    release();
    EXPECT_FALSE(tab->isTitleBarShown());
    drag({187, 300}, {187, 500});
    EXPECT_TRUE(tab->isTitleBarShown()) << "a slow drag towards the start brings it back";
}

TEST_F(SubscribeTest, ABlacklistedRoomLeavesTheListsAndReturns) {
    launch();
    signIn();
    tap("订阅");
    const QString title = world.room(101).title;
    ASSERT_TRUE(shows(title));
    BlackRoomTool::addRoomConfig({.ID = "101", .title = title});
    drag({187, 200}, {187, 400});
    EXPECT_FALSE(shows(title));

    tap("我的");
    tap("设置");
    tap("黑名单");
    EXPECT_TRUE(shows(title));
    Switch* toggle = find(title)->parentWidget()->findChild<Switch*>();
    tap(toggle);
    tap(toggle);
    EXPECT_TRUE(BlackRoomTool::hasRoomID("101")) << "on again, the room is back";
    tap(toggle);
    EXPECT_FALSE(BlackRoomTool::hasRoomID("101"));
    EXPECT_TRUE(shows(title)) << "the row stays until the page is opened again";
    tap("返回");
    tap("返回");
    tap("订阅");
    drag({187, 200}, {187, 400});
    EXPECT_TRUE(shows(title));
}

TEST_F(SubscribeTest, AReminderThatTheServerRefusesIsPutBack) {
    launch();
    signIn();
    open<SubscribeNoteController>();
    ASSERT_EQ(bellOfFirstRow(), "subscribe_noticed");

    server.override("user/subcribe_new", sandbox::refused("操作太频繁"));
    tap(buttonsNamed("开播提醒").front());
    EXPECT_TRUE(shows("操作太频繁"));
    EXPECT_EQ(bellOfFirstRow(), "subscribe_noticed");

    server.drop("user/subcribe_new");
    tap(buttonsNamed("开播提醒").front());
    EXPECT_EQ(bellOfFirstRow(), "subscribe_noticed");

    server.restore("user/subcribe_new");
    tap(buttonsNamed("开播提醒").front());
    EXPECT_TRUE(shows("已关闭"));
    EXPECT_EQ(bellOfFirstRow(), "subscribe_unnoticed");
    EXPECT_FALSE(world.findAccount("demo")->reminders.contains(101));
}

TEST_F(SubscribeTest, AFailedUnfollowIsPutBackAndADoneOneCanBeUndone) {
    launch();
    signIn();
    open<SubscribeNoteController>();
    const auto rowsShowingFollow = [] { return buttonsNamed("添加关注").size(); };

    server.drop("user/follow.unfollow");
    tap(buttonsNamed(" 已关注").front());
    EXPECT_TRUE(shows("请检查网络"));
    EXPECT_EQ(rowsShowingFollow(), 0u);
    EXPECT_EQ(bellOfFirstRow(), "subscribe_noticed");

    server.restore("user/follow.unfollow");
    tap(buttonsNamed(" 已关注").front());
    EXPECT_EQ(rowsShowingFollow(), 1u);
    EXPECT_FALSE(world.findAccount("demo")->follows.contains(101));

    server.override("user/follow", sandbox::refused("关注失败"));
    tap(buttonsNamed("添加关注").front());
    EXPECT_TRUE(shows("关注失败"));
    EXPECT_EQ(rowsShowingFollow(), 1u);

    server.restore("user/follow");
    tap(buttonsNamed("添加关注").front());
    EXPECT_EQ(rowsShowingFollow(), 0u);
    EXPECT_EQ(bellOfFirstRow(), "subscribe_unnoticed");
    EXPECT_TRUE(world.findAccount("demo")->follows.contains(101));
}

TEST_F(SubscribeTest, ARefreshThatFailsKeepsThePagesAndTheNextPageToLoad) {
    QList<int>& follows = world.findAccount("demo")->follows;
    for (const sandbox::Room& room : world.rooms) {
        if (follows.size() < 25 && !follows.contains(room.id))
            follows.append(room.id);
    }
    launch();
    signIn();
    open<SubscribeNoteController>();
    scrollTo(world.room(follows[12]).nickname);
    const auto pagesAsked = [this] {
        QStringList pages;
        for (const sandbox::Request& request : server.requests("follow.listsbypage"))
            pages << request.value("page");
        return pages;
    };
    ASSERT_EQ(pagesAsked(), (QStringList{"1", "2"}));

    server.override("follow.listsbypage", sandbox::refused("服务器开小差了"));
    screen().topFullScreenPage()->findChild<RVBaseTableView*>()->scrollToTop();
    drag({187, 150}, {187, 450});
    server.restore("follow.listsbypage");
    scrollTo(world.room(follows[24]).nickname);
    EXPECT_EQ(pagesAsked().mid(0, 4), (QStringList{"1", "2", "1", "3"}))
        << "the next page is the one after the last";
}

TEST_F(SubscribeTest, APullLeavesTheEndOfTheListEvenWhenItFailsAndTheEmptyPageIsAskedAgain) {
    launch();
    signIn();
    open<SubscribeNoteController>();
    auto* list = screen().topFullScreenPage()->findChild<RVBaseTableView*>();
    const auto pagesAsked = [this] {
        QStringList pages;
        for (const sandbox::Request& request : server.requests("follow.listsbypage"))
            pages << request.value("page");
        return pages;
    };
    const auto pullUpAtTheEnd = [&] {
        list->scrollToEnd();
        drag({187, 500}, {187, 300});
        settle();
    };
    pullUpAtTheEnd();
    pullUpAtTheEnd();
    ASSERT_EQ(pagesAsked(), (QStringList{"1", "2"}))
        << "demo's eight anchors fit on one page, and then it ends";

    server.override("follow.listsbypage", sandbox::refused("服务器开小差了"));
    list->scrollToTop();
    drag({187, 150}, {187, 450});
    server.restore("follow.listsbypage");
    pullUpAtTheEnd();
    EXPECT_EQ(pagesAsked(), (QStringList{"1", "2", "1", "2"}))
        << "the pull took the footer out of its end, and the empty page was never loaded";
}

class WatchHistoryPageTest : public AppTest {
protected:
    void SetUp() override {
        launch();
        signIn();
        watch("133");
    }

    void watch(const QString& roomId) {
        UserTool::recordWatch(roomId, {.owner = &owner_});
        drain();
    }

    Lifetime owner_;
};

TEST_F(WatchHistoryPageTest, AWatchedRoomIsUnderTodayAndCanBeDeleted) {
    open<WatchHistoryController>();
    const QString title = world.room(133).title;
    EXPECT_TRUE(shows("今天"));
    ASSERT_TRUE(shows(title));
    tap("编辑");
    tap(title);
    EXPECT_TRUE(shows("删除(1)"));
    tap("删除(1)");
    EXPECT_FALSE(shows(title));
    EXPECT_TRUE(shows("删除")) << "nothing is marked any more";
    ASSERT_EQ(server.requests("record.watch_clean").size(), 1u);
    EXPECT_TRUE(
        std::ranges::none_of(world.findAccount("demo")->watched,
                             [](const sandbox::WatchRecord& record) { return record.roomId == 133; }));
}

TEST_F(WatchHistoryPageTest, ADeletionThatFailsIsReportedAndTheRecordsReturn) {
    open<WatchHistoryController>();
    const QString title = world.room(133).title;
    server.override("record.watch_clean", sandbox::refused("删除失败"));
    tap("编辑");
    tap("全选");
    tap(find("删除(5)"));
    EXPECT_TRUE(shows("删除失败"));
    EXPECT_TRUE(shows(title));
    EXPECT_TRUE(shows("今天"));
}

TEST_F(WatchHistoryPageTest, TheEditingStaysOnWhenEveryRecordIsDeleted) {
    open<WatchHistoryController>();
    tap("编辑");
    tap("全选");
    tap(find("删除(5)"));
    EXPECT_TRUE(shows("暂无数据"));
    EXPECT_TRUE(shows("全选")) << "the editing goes on until it is cancelled";
    ASSERT_TRUE(find("取消"));
    tap("取消");
    settle();
    EXPECT_FALSE(shows("全选"));
    EXPECT_FALSE(find("编辑")) << "nothing is left to edit";
}

TEST_F(WatchHistoryPageTest, RecordsWithoutAnIdLeaveThePageAndNothingIsSent) {
    server.override("record.watch_list", [this](const sandbox::Request&) {
        QJsonObject item = world.itemJson(world.room(133));
        item["recordId"] = "";
        return sandbox::ok(QJsonObject{{"x", item}});
    });
    open<WatchHistoryController>();
    const QString title = world.room(133).title;
    ASSERT_TRUE(shows(title));
    tap("编辑");
    tap(title);
    tap("删除(1)");
    EXPECT_FALSE(shows(title));
    EXPECT_TRUE(shows("暂无数据"));
    EXPECT_TRUE(server.requests("record.watch_clean").empty());
}

}  // namespace
}  // namespace rovane
