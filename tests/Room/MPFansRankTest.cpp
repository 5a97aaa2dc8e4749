#include "Room/View/Portrait/MPFansRankView.h"
#include "Room/View/Portrait/MPRankController.h"
#include "Room/View/VARizoRankView.h"
#include "Support/AppTest.h"
#include "Support/StagePage.h"
#include "Ui/ListView.h"
#include "sandbox/DemoData.h"

namespace rovane {
namespace {

using sandbox::kPortraitRoom;

/// The fans rank panel over a stage, as the broadcaster's overlay shows it.
class MPFansRankTest : public AppTest {
protected:
    MPFansRankTest() {
        launch();
        page = open<StagePage>();
        page->showRoomBackdrop();
        panel = page->put<MPFansRankView>({});
    }

    void load() {
        panel->loadFansDataWithRoomId(QString::number(kPortraitRoom), "铁粉");
        settle();
    }

    MPFansRankCell* row(int index) const {
        return static_cast<MPFansRankCell*>(panel->tableView()->cellAt({0, index}));
    }

    StagePage* page = nullptr;
    MPFansRankView* panel = nullptr;
};

TEST_F(MPFansRankTest, ALoadShowsTheWeekWithTheFirstThreeNumbered) {
    load();
    ASSERT_EQ(panel->tableView()->rowCount(), 5) << "the sandbox's week has five fans";
    EXPECT_TRUE(shows("粉丝周榜"));
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(row(index)->rankLabel()->isVisible());
        EXPECT_EQ(row(index)->rankLabel()->text(), QString("0%1").arg(index + 1));
        EXPECT_EQ(row(index)->badgeImageView()->x(), 35);
    }
    EXPECT_FALSE(row(3)->rankLabel()->isVisible());
    EXPECT_EQ(row(3)->badgeImageView()->x(), 10);
    EXPECT_EQ(row(0)->badgeLabel()->text(), "铁粉");
    EXPECT_TRUE(shows("52000亲密度"));

    tap("粉丝总榜");
    ASSERT_EQ(panel->tableView()->rowCount(), 10);
    // The sandbox's fans are of levels 12 down to 3.
    EXPECT_EQ(row(5)->badgeImageView()->picture(), "ic_dengji07");
    EXPECT_EQ(row(5)->badgeLabel()->textColor(), QColor(Qt::white));
    EXPECT_EQ(row(6)->badgeImageView()->picture(), "ic_dengji06");
    EXPECT_EQ(row(6)->badgeLabel()->textColor(), QColor(102, 102, 102));

    load();
    EXPECT_EQ(panel->selectedTab(), MPFansRankView::Tab::Week) << "every load ends on the week";
    EXPECT_EQ(panel->tableView()->rowCount(), 5);
}

TEST_F(MPFansRankTest, AMissingListIsEmptyAndAFailureKeepsTheLastLoad) {
    server.override(
        "fansweekrank",
        sandbox::ok(QJsonObject{
            {"week", QJsonArray{QJsonObject{{"nickname", "阿光"}, {"score", "0"}, {"level", "abc"}}}}}));
    load();
    ASSERT_EQ(panel->tableView()->rowCount(), 1);
    EXPECT_TRUE(shows("0亲密度"));
    EXPECT_EQ(row(0)->badgeImageView()->picture(), "ic_dengji00");
    tap("粉丝总榜");
    EXPECT_EQ(panel->tableView()->rowCount(), 0);

    server.override("fansweekrank", sandbox::refused("服务繁忙"));
    load();
    tap("粉丝周榜");
    EXPECT_EQ(panel->tableView()->rowCount(), 1);
    panel->cleanData();
    tap("粉丝总榜");
    EXPECT_EQ(panel->tableView()->rowCount(), 0);
}

TEST_F(MPFansRankTest, OnlyTheUncoveredBackdropAndTheCloseButtonHideThePanel) {
    load();
    const auto hidesAfterTapAt = [this](QPoint point) {
        panel->showView();
        settle();
        tapAt(point);
        settle();
        return !panel->isVisible();
    };
    EXPECT_FALSE(hidesAfterTapAt({100, 80})) << "the tab bar";
    EXPECT_FALSE(hidesAfterTapAt({187, 600})) << "the list below its last row";
    EXPECT_TRUE(hidesAfterTapAt({187, 40})) << "above the tab bar";
    EXPECT_TRUE(hidesAfterTapAt({10, 400})) << "in the side margin";
    EXPECT_TRUE(hidesAfterTapAt({375 - 18, 27 + 18})) << "the close button";
    EXPECT_EQ(panel->tableView()->rowCount(), 5) << "hiding keeps the lists";
}

TEST_F(MPFansRankTest, TheRankPageHostsTheRoomsRankPanelUnderItsTitle) {
    auto* rank = open<MPRankController>("铁粉", QString::number(kPortraitRoom));
    EXPECT_TRUE(shows("排行榜"));
    EXPECT_TRUE(rank->rankView()->isVisible());
    EXPECT_EQ(server.requests("fansweekrank").size(), 1u);
    EXPECT_EQ(rank->statusBarStyle(), StatusBarStyle::Dark);
    EXPECT_FALSE(rank->supportsOrientation(Orientation::Landscape));
}

}  // namespace
}  // namespace rovane
