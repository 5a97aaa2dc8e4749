#include "Room/View/Portrait/MPAnchorHeader.h"
#include "Room/View/Portrait/MPVistorView.h"
#include "Support/ChatTest.h"
#include "Support/StagePage.h"
#include "sandbox/DemoData.h"

namespace rovane {
namespace {

using sandbox::kPortraitRoom;

/// The panels of the portrait room, each on a stage that looks like a room's picture.
class PortraitPanelsTour : public ChatTest, public RVBarrageDelegate {
protected:
    PortraitPanelsTour() {
        launch();
        signIn();
        page = open<StagePage>();
        page->put<View>({})->setGradient(QColor(255, 170, 150), QColor(110, 70, 150));
        info = roomInfo(kPortraitRoom);
    }

    void didRecivedVistor(const QJsonObject& command) override {
        if (vistors)
            vistors->didRecivedVistor(command);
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
    enter(BarrageTool::shared(), this, info);
    ASSERT_TRUE(waitUntil([&] { return !vistors->vistorList().vistors().empty(); }));
    capture("portrait-header");
}

}  // namespace
}  // namespace rovane
