#include "Common/View/PagedLoader.h"
#include "Network/ApiRequest.h"
#include "Support/AppTest.h"
#include "Support/StagePage.h"
#include "Ui/Button.h"

namespace rovane {
namespace {

using ListTest = AppTest;

ListSection numberedRows(int count) {
    return {.count = count,
            .cells = cellsOf<Label>([](Label& cell, int row) { cell.setText(QString("row %1").arg(row)); })};
}

TEST_F(ListTest, TenThousandRowsNeedOnlyTheViewsInSight) {
    launch();
    auto* list = open<StagePage>()->put<ListView>({});
    int chosen = -1;
    ListSection rows = numberedRows(10'000);
    rows.selected = [&](int row) { chosen = row; };
    list->setSections({rows});

    fling({200, 600}, {200, 100});
    advance(3s);
    EXPECT_GT(list->offset(), 1000);
    EXPECT_EQ(chosen, -1);

    list->scrollToRow({0, 9000});
    tap("row 9003");
    EXPECT_EQ(chosen, 9003);
    EXPECT_LE(list->findChildren<Label*>().size(), 667 / 44 + 2);

    wheel({200, 300}, 2);
    EXPECT_GT(list->offset(), 9000 * 44 + 100);
}

TEST_F(ListTest, GridsShareTheWidthAndPinnedHeadersStayInSight) {
    launch();
    auto* list = open<StagePage>()->put<ListView>({});
    ListSection grid = numberedRows(41);
    grid.columns = 2;
    grid.rowLength = 100;
    grid.columnSpacing = 5;
    grid.insets = {10, 8, 10, 0};
    grid.header = {30, cellsOf<Label>([](Label& header, int section) {
                       header.setText(QString("head %1").arg(section));
                   })};
    list->setPinsHeaders(true);
    list->setSections({grid, grid});

    EXPECT_EQ(list->frameAt({0, 3}), QRect(190, 138, 175, 100));
    drag({200, 600}, {200, 200});
    EXPECT_EQ(centerOf(find("head 0")).y(), 14);
    list->scrollToEnd();
    EXPECT_FALSE(shows("head 0"));
    EXPECT_TRUE(shows("head 1"));
    EXPECT_TRUE(shows("row 40"));
}

TEST_F(ListTest, ADragThatBeginsOnAButtonScrollsAndDoesNotClick) {
    launch();
    auto* list = open<StagePage>()->put<ListView>({});
    int clicks = 0;
    auto* button = list->setHeaderView(std::make_unique<Button>("header"), 300);
    button->onClick([&] { ++clicks; });
    list->setSections({numberedRows(50)});

    drag({200, 250}, {200, 150});
    EXPECT_EQ(list->offset(), 100);
    EXPECT_EQ(clicks, 0);
    tap("header");
    EXPECT_EQ(clicks, 1);

    drag({200, 150}, {200, 600});
    EXPECT_EQ(list->offset(), 0);
}

class PagedListTest : public AppTest {
protected:
    void SetUp() override {
        server.get("numbers/{}", [this](const sandbox::Request& request) {
            return sandbox::ok(sandbox::pageOf(std::views::iota(0, total), 20, request.capture(0),
                                               [](int number) { return number; }));
        });
        launch();
        list = open<StagePage>()->put<RVBaseTableView>({});
        loader.emplace(list,
                       PagedLoader<int>::Source{
                           .request =
                               [](int page, bool, const Callbacks& callbacks) {
                                   ApiRequest::get("numbers/{}", {page}).send(callbacks);
                               },
                           .parse =
                               [](const Json& reply) {
                                   std::vector<int> numbers;
                                   std::ranges::transform(reply["data"].safeArray(),
                                                          std::back_inserter(numbers), &Json::safeInt);
                                   return numbers;
                               },
                           .changed = [this] { list->setSections({numberedRows(countOf(loader->items))}); },
                       });
    }

    void pull() { drag({200, 150}, {200, 450}); }
    void dragToEnd() { drag({200, 650}, {200, 30}); }

    int total = 45;
    RVBaseTableView* list = nullptr;
    std::optional<PagedLoader<int>> loader;
};

TEST_F(PagedListTest, ShowsEachEmptyStateAndAPullRecovers) {
    server.hold("numbers");
    loader->refresh();
    capture("list-loading");
    EXPECT_TRUE(shows("加载中"));
    advance(6s);
    capture("list-network-error");
    EXPECT_TRUE(shows("网络错误"));

    server.release("numbers");
    server.override("numbers", sandbox::refused("no"));
    pull();
    capture("list-data-error");
    EXPECT_TRUE(shows("数据错误"));

    server.restore("numbers");
    total = 0;
    pull();
    capture("list-no-data");
    EXPECT_TRUE(shows("暂无数据"));

    total = 3;
    pull();
    EXPECT_TRUE(shows("row 2"));
    EXPECT_FALSE(shows("暂无数据"));
    EXPECT_EQ(list->offset(), 0);

    server.drop("numbers");
    pull();
    EXPECT_TRUE(shows("row 2"));
    EXPECT_FALSE(shows("网络错误"));
    EXPECT_EQ(list->offset(), 0);
}

TEST_F(PagedListTest, LoadsPageAfterPageAndRepeatsOneThatFailed) {
    pull();
    server.drop("numbers/2");
    dragToEnd();
    EXPECT_EQ(loader->items.size(), 20U);
    EXPECT_EQ(server.requests("numbers/2").size(), 1U);

    server.restore("numbers/2");
    scrollTo("没有更多了");
    EXPECT_EQ(loader->items.size(), 45U);
}

TEST_F(PagedListTest, ARefreshDropsANextPageThatIsStillUnderWay) {
    pull();
    server.hold("numbers/2");
    dragToEnd();
    ASSERT_TRUE(waitUntil([this] { return server.repliesHeld() == 1; }));
    list->scrollToTop();
    pull();
    server.release("numbers/2");
    settle();
    EXPECT_EQ(loader->items.size(), 20U);

    dragToEnd();
    EXPECT_EQ(loader->items.at(20), 20);
}

}  // namespace
}  // namespace rovane
