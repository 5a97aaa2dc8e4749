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

}  // namespace
}  // namespace rovane
