#include "Room/View/Portrait/MPRankController.h"
#include "Room/View/VARizoRankView.h"
#include "Support/AppTest.h"
#include "sandbox/DemoData.h"

namespace rovane {
namespace {

using sandbox::kPortraitRoom;

class MPRankControllerTest : public AppTest {
protected:
    MPRankControllerTest() { launch(); }
};

TEST_F(MPRankControllerTest, TheRankPageHostsTheRoomsRankPanelUnderItsTitle) {
    auto* rank = open<MPRankController>("铁粉", QString::number(kPortraitRoom));
    EXPECT_TRUE(shows("排行榜"));
    EXPECT_TRUE(rank->rankView()->isVisible());
    EXPECT_EQ(server.requests("fansweekrank").size(), 1u);
    EXPECT_EQ(rank->statusBarStyle(), StatusBarStyle::Dark);
    EXPECT_FALSE(rank->supportsOrientation(Orientation::Landscape));
}

TEST_F(MPRankControllerTest, ALineUnderTheTabsShowsWhileTheListInFrontIsScrolledDown) {
    // Guards enough to scroll.
    for (int number = 0; number < 40; ++number) {
        world.addAccount({.uid = 900'001 + number, .nickname = QString("守护 %1").arg(number)})
            .guards[kPortraitRoom] = {.level = 1, .endTime = Clock::now().toSecsSinceEpoch() + 86'400};
    }
    auto* rank = open<MPRankController>("铁粉", QString::number(kPortraitRoom));
    drain();
    const VARizoRankView* panel = rank->rankView();
    const auto lineShown = [panel] {
        return colorAt(panel->mapTo(&screen(), QPoint(2, 49))) == Colors::separator;
    };
    EXPECT_FALSE(lineShown());
    const QPoint middle = panel->mapTo(&screen(), panel->rect().center());
    drag(middle, middle - QPoint(0, 150));
    settle();
    EXPECT_TRUE(lineShown()) << "the guards scrolled down";
    tap("周榜");
    EXPECT_FALSE(lineShown()) << "the ranking, in front now, is at its top";
    tap("守护 (52)");
    EXPECT_TRUE(lineShown());
}

}  // namespace
}  // namespace rovane
