#include "Room/View/Portrait/MPMoreView.h"
#include "Support/AppTest.h"
#include "Support/StagePage.h"
#include "Ui/ListView.h"

namespace rovane {
namespace {

/// The more-menu over a stage, opened as the room opens it.
class MPMoreViewTest : public AppTest {
protected:
    MPMoreViewTest() {
        launch();
        page = open<StagePage>();
        page->showRoomBackdrop();
        menu = page->put<MPMoreView>({});
        QObject::connect(menu, &MPMoreView::clickMPMoreType, [this](int entry) { clicked.push_back(entry); });
    }

    void openMenu() {
        menu->show(true, true);
        settle();
    }

    template <class Cell>
    Cell* entry(int index) const {
        return dynamic_cast<Cell*>(menu->collection()->cellAt({0, index}));
    }

    StagePage* page = nullptr;
    MPMoreView* menu = nullptr;
    std::vector<int> clicked;
};

TEST_F(MPMoreViewTest, AManagerSeesTheMuteListAndOthersThreeEntries) {
    openMenu();
    EXPECT_EQ(menu->blurView()->frame().bottom() + 1 + menu->blurView()->translation().y(), 667)
        << "the panel rests on the bottom edge";
    EXPECT_EQ(menu->collection()->rowCount(), 3);
    EXPECT_FALSE(find("禁言管理"));
    menu->show(false);
    menu->showBlockIcon(true);
    openMenu();
    EXPECT_EQ(menu->collection()->rowCount(), 4);
    EXPECT_TRUE(find("禁言管理"));
    tap("禁言管理");
    tap("老虎机");
    tap("任务中心");
    EXPECT_EQ(clicked, std::vector<int>({3, 0, 1}));
    EXPECT_TRUE(menu->isVisible()) << "the room closes it";
}

TEST_F(MPMoreViewTest, TheSlotMachineShowsItsTimeAndChancesAndTheTaskCentreItsReward) {
    menu->updateTigerTime(61);  // before any entry is shown: nothing to update
    openMenu();
    auto* tiger = entry<MPMoreTigerCell>(0);
    ASSERT_TRUE(tiger);
    EXPECT_FALSE(tiger->tickLabel()->isVisible());
    struct Case {
        qint64 seconds;
        QString shown;
    };
    for (const Case& test :
         {Case{61, "1:01"}, Case{125, "2:05"}, Case{3600, "60:00"}, Case{0, ""}, Case{-3, ""}}) {
        menu->updateTigerTime(test.seconds);
        EXPECT_EQ(tiger->tickLabel()->isVisible(), !test.shown.isEmpty()) << test.seconds;
        if (!test.shown.isEmpty()) {
            EXPECT_EQ(tiger->tickLabel()->text(), test.shown);
        }
        EXPECT_EQ(tiger->picture(), test.shown.isEmpty() ? "ic_laohuji_normal" : "ic_laohuji_waiting")
            << "the time reads alone on the plate: " << test.seconds;
    }
    menu->updateTigerChance(3);
    EXPECT_TRUE(tiger->chanceIcon()->isVisible());
    EXPECT_EQ(tiger->chanceIcon()->picture(), "ic_shengyu_3");
    menu->updateTigerTime(95);
    menu->updateTaskChance(2);
    EXPECT_TRUE(entry<MPMoreTaskCell>(1)->showsBadge());
    menu->updateTigerChance(0);
    EXPECT_FALSE(tiger->chanceIcon()->isVisible());
    menu->updateTaskChance(0);
    EXPECT_FALSE(entry<MPMoreTaskCell>(1)->showsBadge());
    openMenu();
    EXPECT_EQ(entry<MPMoreTigerCell>(0)->picture(), "ic_laohuji_waiting") << "filled again while counting";
}

TEST_F(MPMoreViewTest, TheModeEntryShowsTheOtherModeBeforeTheRoomSwitches) {
    openMenu();
    tap("音频模式");
    EXPECT_EQ(clicked, std::vector<int>({2}));
    auto* mode = entry<MPMoreCell>(2);
    EXPECT_EQ(mode->name(), "直播模式");
    EXPECT_EQ(mode->picture(), "more_live");
    EXPECT_TRUE(menu->isAudioMode());
    menu->show(false);
    menu->updateAudioMode(false);
    openMenu();
    EXPECT_EQ(entry<MPMoreCell>(2)->name(), "音频模式") << "an opening reads the room's mode";
}

TEST_F(MPMoreViewTest, OnlyATapBesideThePanelSlidesItAway) {
    openMenu();
    tapAt({187, 667 - 10});
    EXPECT_TRUE(menu->isVisible()) << "the panel between entries";
    tapAt({187, 300});
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(menu->blurView()->translation().y(), MPMoreView::blurHeightPortrait(true)) << "below the edge";
    EXPECT_TRUE(clicked.empty());
}

}  // namespace
}  // namespace rovane
