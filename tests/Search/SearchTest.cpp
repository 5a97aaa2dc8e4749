#include "MobileRoom/View/MPPlayController.h"
#include "Search/View/SearchCells.h"
#include "Search/View/SearchController.h"
#include "Search/View/SearchNearwordController.h"
#include "Search/View/SearchResultController.h"
#include "Search/View/SearchResultPages.h"
#include "Search/View/SearchVideoContent.h"
#include "Support/AppTest.h"
#include "Ui/Pager.h"
#include "Ui/TextField.h"

namespace rovane {
namespace {

class SearchTest : public AppTest {
protected:
    SearchController* openSearch() {
        launch();
        tap("搜索");
        return inSight<SearchController>();
    }
};

TEST_F(SearchTest, ALateReplyForAnOldKeywordNeverLandsAndTheCancelShowsNoError) {
    SearchController* page = openSearch();
    ASSERT_TRUE(page);
    server.hold("zsearch/union");
    page->searchKeyword("糖糖");
    drain();
    ASSERT_EQ(server.repliesHeld(), 1);
    server.restore("zsearch/union");
    page->searchKeyword("阿茶");
    EXPECT_FALSE(shows("网络错误"));
    drain();
    server.release("zsearch/union");
    drain();
    EXPECT_TRUE(shows("阿茶"));
    EXPECT_FALSE(shows("糖糖"));
    EXPECT_FALSE(shows("网络错误"));
}

TEST_F(SearchTest, TypingLooksUpAtMostOnceASecondAndNotPastFifteenCharacters) {
    SearchController* page = openSearch();
    ASSERT_TRUE(page);
    tap(page->searchBar());
    type("a");
    type("b");
    EXPECT_EQ(countOf(server.requests("zsearch/suggest")), 1);
    advance(1100ms);
    type("c");
    EXPECT_EQ(countOf(server.requests("zsearch/suggest")), 2);
    advance(1100ms);
    page->searchBar()->setText(QString(15, 'x'));
    drain();
    const int looked = countOf(server.requests("zsearch/suggest"));
    advance(1100ms);
    type("y");
    EXPECT_EQ(countOf(server.requests("zsearch/suggest")), looked);
    press(Qt::Key_Return);
    EXPECT_EQ(server.requests("zsearch/union").back().query.value("q"), QString(15, 'x') + "y");

    page->searchBar()->setText("   ");
    const int searched = countOf(server.requests("zsearch/union"));
    tap(page->searchBar());
    press(Qt::Key_Return);
    EXPECT_EQ(countOf(server.requests("zsearch/union")), searched);
}

TEST_F(SearchTest, ANewSearchLoadsEachPageOnceWhenItIsShown) {
    SearchController* page = openSearch();
    ASSERT_TRUE(page);
    page->searchKeyword("小");
    tap("主播");
    tap("全部");
    tap("主播");
    EXPECT_EQ(countOf(server.requests("zsearch/anchor")), 1);
    EXPECT_EQ(countOf(server.requests("zsearch/video")), 0);
    page->searchKeyword("小");
    drain();
    EXPECT_EQ(countOf(server.requests("zsearch/union")), 2);
    EXPECT_EQ(page->resultController()->contentView()->currentIndex(), 0);
}

TEST_F(SearchTest, AVideoWithoutAnAddressOpensNothingAndOneThatFailsSaysSoUntilClosed) {
    SearchController* page = openSearch();
    ASSERT_TRUE(page);
    const int swipe = page->swipeBackWidth();
    for (const QString& address : {QString(), QString("   ")}) {
        page->playVideoModel({.videoUrl = address});
        EXPECT_FALSE(page->player()->isVisible());
        EXPECT_EQ(page->swipeBackWidth(), swipe) << "the viewer can still leave by a swipe";
    }

    page->playVideoModel({.title = "不存在的回放", .videoUrl = world.baseUrl + "/video/1_1.mp4"});
    settle();
    ASSERT_TRUE(page->player()->isVisible());
    EXPECT_EQ(page->swipeBackWidth(), 0);
    SearchPopPlayer* player = page->player()->player();
    ASSERT_TRUE(waitUntil([player] { return player->errorLabel()->isVisible(); }));
    EXPECT_TRUE(shows("视频加载失败"));
    tap(player);
    tap("返回");
    EXPECT_FALSE(page->player()->isVisible());
    EXPECT_FALSE(player->player()) << "closing ends the player";
    EXPECT_EQ(page->swipeBackWidth(), swipe);
}

TEST_F(SearchTest, OnePullAtTheEndOfAListAsksOnceForItsNextPage) {
    // Twenty anchors, and nothing after them.
    server.override("zsearch/anchor", [](const sandbox::Request& request) {
        QJsonArray anchors;
        for (int anchor = 1; request.value("page") == "1" && anchor <= 20; ++anchor)
            anchors.append(QJsonObject{{"roomId", QString::number(anchor)},
                                       {"nickName", QString("主播%1").arg(anchor)}});
        return sandbox::ok(QJsonObject{{"anchors", anchors}});
    });
    SearchController* page = openSearch();
    ASSERT_TRUE(page);
    page->searchKeyword("测试");
    tap("主播");
    const auto laterPagesAsked = [this] {
        int asked = 0;
        for (const sandbox::Request& request : server.requests("zsearch/anchor"))
            asked += request.value("page") != "1";
        return asked;
    };
    for (int pull = 0; pull < 10 && laterPagesAsked() == 0; ++pull)
        drag({187, 600}, {187, 150});
    settle();
    EXPECT_EQ(laterPagesAsked(), 1) << "the list springs back from its end without asking again";
    drag({187, 600}, {187, 150});
    settle();
    EXPECT_EQ(laterPagesAsked(), 2) << "the next pull asks again";
    EXPECT_EQ(server.requests("zsearch/anchor").back().value("page"), "2");
}

TEST_F(SearchTest, AnUprightRoomFoundOpensOverTheSearchAndLeavesItAsItWas) {
    const auto upright = std::ranges::find_if(world.rooms, [](const sandbox::Room& room) {
        return room.portrait && room.status == sandbox::Room::Live;
    });
    ASSERT_NE(upright, world.rooms.end());
    SearchController* page = openSearch();
    ASSERT_TRUE(page);
    page->searchKeyword(upright->nickname);
    tap("直播");
    settle();
    const std::vector<SearchLiveView*> tiles = allInSight<SearchLiveView>();
    const auto tile =
        std::ranges::find_if(tiles, [](SearchLiveView* tile) { return tile->liveModel().verscr; });
    ASSERT_NE(tile, tiles.end());
    PageStack* searchStack = page->stack();
    tap(*tile);
    advance(1s);
    auto* room = inSight<MPPlayController>();
    ASSERT_TRUE(room);
    EXPECT_TRUE(screen().isPresenting()) << "presented, not pushed";
    EXPECT_NE(room->stack(), searchStack);
    EXPECT_EQ(room->stack()->indexOf(room), 0) << "the first page of a stack of its own";

    press(Qt::Key_Escape);
    advance(1s);
    EXPECT_FALSE(screen().isPresenting());
    EXPECT_EQ(inSight<SearchController>(), page);
    EXPECT_EQ(page->searchBar()->text(), upright->nickname);
    EXPECT_EQ(page->resultController()->contentView()->currentIndex(), 2) << "the results as they were";
}

TEST_F(SearchTest, OnlyTheLatestLookupFillsTheSuggestionsWhateverOrderTheyAnswerIn) {
    const auto suggestingAfter = [this](Duration late) {
        server.restore("zsearch/suggest");
        server.override("zsearch/suggest", [](const sandbox::Request& request) {
            return sandbox::ok(QJsonArray{request.value("q") + "的联想"});
        });
        server.delay("zsearch/suggest", late);
    };
    SearchController* page = openSearch();
    ASSERT_TRUE(page);
    tap(page->searchBar());
    suggestingAfter(4s);
    type("Z");
    page->searchBar()->setText("Zedxyza");
    advance(1100ms);
    suggestingAfter(1s);
    type("b");
    ASSERT_EQ(countOf(server.requests("zsearch/suggest")), 2);
    advance(5s);
    EXPECT_EQ(page->searchBar()->text(), "Zedxyzab");
    EXPECT_EQ(page->nearwordController()->data(), QStringList{"Zedxyzab的联想"});
    EXPECT_TRUE(shows("Zedxyzab的联想"));

    // Nor does a reply for words that the field no longer begins with.
    advance(1100ms);
    suggestingAfter(1s);
    page->searchBar()->setText("Q");
    page->searchBar()->setText("abc");
    advance(2s);
    EXPECT_EQ(server.requests("zsearch/suggest").back().value("q"), "Q");
    EXPECT_EQ(page->nearwordController()->data(), QStringList{"Zedxyzab的联想"});
}

}  // namespace
}  // namespace rovane
