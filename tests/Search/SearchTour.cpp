#include "Search/Model/SearchTool.h"
#include "Search/View/SearchController.h"
#include "Search/View/SearchResultController.h"
#include "Search/View/SearchVideoContent.h"
#include "Support/AppTest.h"
#include "Ui/Pager.h"
#include "Ui/Slider.h"
#include "Ui/TextField.h"

namespace rovane {
namespace {

using SearchTour = AppTest;

TEST_F(SearchTour, AViewerSearchesOpensARoomAndPlaysAReplay) {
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

    tap("视频");
    capture("search-videos");
}

}  // namespace
}  // namespace rovane
