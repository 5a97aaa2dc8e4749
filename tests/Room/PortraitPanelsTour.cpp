#include "Room/Model/RoomCommands.h"
#include "Room/View/Portrait/MPAnchorHeader.h"
#include "Room/View/Portrait/MPAnchorInfoController.h"
#include "Room/View/Portrait/MPMoreView.h"
#include "Room/View/Portrait/MPRankController.h"
#include "Room/View/Portrait/MPReadingView.h"
#include "Room/View/Portrait/MPVistorView.h"
#include "Support/ChatTest.h"
#include "Support/StagePage.h"
#include "sandbox/DemoData.h"

namespace rovane {
namespace {

using sandbox::kPortraitRoom;

/// The panels of the portrait room, each on a stage that looks like a room's picture.
class PortraitPanelsTour : public ChatTest {
protected:
    PortraitPanelsTour() {
        launch();
        signIn();
        page = open<StagePage>();
        page->showRoomBackdrop();
        info = roomInfo(kPortraitRoom);
        RoomCommands{.visitors = [this](const std::vector<MPVistorModel>& batch) {
            if (vistors)
                vistors->addVistorList(batch);
        }}.subscribe(BarrageTool::shared(), &listener);
    }

    StagePage* page = nullptr;
    MPVistorView* vistors = nullptr;
    RVRoomInfo info;
};

TEST_F(PortraitPanelsTour, TheHeaderAndTheVisitorsAtTheTopOfTheRoom) {
    auto* header =
        page->put<MPAnchorHeader>({10, 26, MPAnchorHeader::kWidthWithFocus, MPAnchorHeader::kHeight});
    vistors = page->put<MPVistorView>({160, 27, 375 - 160, MPVistorView::kHeight});
    header->setData(info);
    enter(BarrageTool::shared(), info);
    ASSERT_TRUE(waitUntil([&] { return !vistors->vistorList().vistors().empty(); }));
    capture("portrait-header");
}

TEST_F(PortraitPanelsTour, TheAnchorCardAndTheRulesOfTheFansSignIn) {
    enter(BarrageTool::shared(), info);
    MPAnchorInfoController::show(false, false, info);
    settle();
    ASSERT_TRUE(shows("到期"));
    capture("portrait-anchor-card");
    tap("签到");
    ASSERT_TRUE(shows("签到规则"));
    capture("portrait-anchor-card-rules");
}

TEST_F(PortraitPanelsTour, TheRankPage) {
    open<MPRankController>(info.fansTitle, info.ID);
    ASSERT_TRUE(shows("排行榜"));
    capture("portrait-rank-page");
}

TEST_F(PortraitPanelsTour, TheMoreMenuOfAManager) {
    auto* menu = page->put<MPMoreView>({});
    menu->showBlockIcon(true);
    menu->show(true, true);
    settle();
    menu->updateTigerChance(3);
    menu->updateTigerTime(95);
    menu->updateTaskChance(1);
    capture("portrait-more-menu");
    tap("音频模式");
    ASSERT_TRUE(find("直播模式"));
    capture("portrait-more-menu-audio");
}

TEST_F(PortraitPanelsTour, TheTwoGuidesOfAFirstVisit) {
    ASSERT_TRUE(MPReadingView::shouldShowReading());
    page->put<MPReadingView>({});
    capture("portrait-guide-guard");
    tapAt({200, 400});
    capture("portrait-guide-audio");
}

}  // namespace
}  // namespace rovane
