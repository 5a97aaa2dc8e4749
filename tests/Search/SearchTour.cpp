#include "Player/View/VideoPlayer.h"
#include "Room/View/PlayController.h"
#include "Room/View/RVSuspendWindow.h"
#include "Search/Model/SearchTool.h"
#include "Search/View/SearchCells.h"
#include "Search/View/SearchController.h"
#include "Search/View/SearchLook.h"
#include "Search/View/SearchResultController.h"
#include "Search/View/SearchVideoContent.h"
#include "Support/AppTest.h"
#include "Ui/Pager.h"
#include "Ui/SegmentBar.h"
#include "Ui/Slider.h"
#include "Ui/StatusBar.h"
#include "Ui/TextField.h"

namespace rovane {
namespace {

using SearchTour = AppTest;

TEST_F(SearchTour, AViewerSearchesOpensARoomAndPlaysAReplay) {
    // The rooms added for the paging have no streams; the demo's own rooms play.
    const int lastDemoRoom = world.rooms.back().id;
    sandbox::addRoomsUpTo(world, 200);
    launch();
    SearchTool::saveKeyword("老猫打野");
    tap("搜索");
    auto* page = inSight<SearchController>();
    ASSERT_TRUE(page);
    EXPECT_TRUE(shows("老猫打野"));
    EXPECT_TRUE(shows("热搜榜"));
    capture("search-history");
    scrollTo("精彩回放");
    capture("search-history-recommended");

    tap(page->searchBar());
    type("小");
    EXPECT_TRUE(shows("小鹿辅助"));
    capture("search-suggestions");
    tapAt({187, 64 + 22});
    EXPECT_EQ(page->searchBar()->text(), "小");
    EXPECT_TRUE(shows("相关主播"));
    EXPECT_TRUE(shows("相关直播"));
    capture("search-union");
    scrollTo("相关视频");
    capture("search-union-videos");

    fling({187, 300}, {187, 600});
    tap(find("相关直播")->parentWidget()->findChild<Button*>());
    EXPECT_EQ(page->resultController()->contentView()->currentIndex(), 2);
    const int firstPage = countOf(server.requests("zsearch/room"));
    capture("search-live");
    for (int swipe = 0; swipe < 6; ++swipe)
        fling({187, 600}, {187, 150});
    ASSERT_GT(countOf(server.requests("zsearch/room")), firstPage);
    EXPECT_EQ(server.requests("zsearch/room")[firstPage].query.value("page"), "2");
    capture("search-live-page-two");

    // A live room that opens upright, clear of the bars.
    const auto uprightRoom = [lastDemoRoom]() -> SearchLiveView* {
        for (SearchLiveView* tile : allInSight<SearchLiveView>()) {
            const SearchLiveModel& room = tile->liveModel();
            const int middle = centerOf(tile).y();
            if (middle > 150 && middle < 600 && room.ID.toInt() <= lastDemoRoom && !room.verscr &&
                room.gameName != "百变娱乐")
                return tile;
        }
        return nullptr;
    };
    for (int swipe = 0; swipe < 20 && !uprightRoom(); ++swipe)
        drag({187, 200}, {187, 500});
    ASSERT_TRUE(uprightRoom());
    tap(uprightRoom());
    auto* room = inSight<PlayController>();
    ASSERT_TRUE(room) << "a tile opens its room; in sight: " << textsInSight().join(" | ").toStdString();
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    press(Qt::Key_Escape);
    settle();
    ASSERT_FALSE(inSight<PlayController>()) << textsInSight().join(" | ").toStdString();
    ASSERT_EQ(inSight<SearchController>(), page);
    ASSERT_TRUE(RVSuspendWindow::shared().data()) << "the room plays on in the mini player";

    // The mini player says "视频" too.
    const auto* tabs = page->resultController()->findChild<SegmentBar*>();
    tapAt(centerOf(tabs) + QPoint(tabs->width() * 3 / 8, 0));
    capture("search-videos");
    ASSERT_FALSE(allInSight<SearchVideoCell>().empty()) << textsInSight().join(" | ").toStdString();
    tap(allInSight<SearchVideoCell>().front());
    advance(300ms);
    SearchVideoContent* preview = page->player();
    ASSERT_TRUE(preview->isVisible());
    EXPECT_FALSE(RVSuspendWindow::shared().data()) << "one video plays at a time";
    SearchPopPlayer* player = preview->player();
    ASSERT_TRUE(waitUntil([player] { return player->player()->isPlaying(); }));
    tap(player);
    ASSERT_TRUE(player->controlsShown());
    capture("search-preview");

    const QRect track(player->slider()->mapTo(&screen(), QPoint()), player->slider()->size());
    drag({track.left() + 9, track.center().y()}, track.center());
    ASSERT_TRUE(waitUntil([player] { return player->player()->currentPlaybackTime() >= 25; }))
        << "sought to the middle of the recording";
    EXPECT_TRUE(player->player()->isPlaying()) << "letting go of the slider plays on";

    tap("全屏");
    advance(SearchVideoContent::kTurn);
    ASSERT_TRUE(preview->isFullScreen());
    EXPECT_FALSE(inSight<StatusBar>()) << "full screen hides the status bar";
    EXPECT_TRUE(find("退出全屏"));
    EXPECT_FALSE(find("返回")) << "in full screen the top bar's back leaves full screen";
    capture("search-preview-fullscreen");
    tap("退出全屏");
    advance(SearchVideoContent::kTurn);
    EXPECT_FALSE(preview->isFullScreen());
    EXPECT_EQ(player->height(), videoBandHeight());

    tapAt({187, 100});
    EXPECT_FALSE(preview->isVisible()) << "a tap on the backdrop closes the video";
    EXPECT_FALSE(player->player());
    EXPECT_TRUE(inSight<StatusBar>());
}

}  // namespace
}  // namespace rovane
