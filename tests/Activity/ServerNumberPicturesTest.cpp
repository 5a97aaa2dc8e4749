#include "Activity/View/RVGuardView.h"
#include "Chat/View/RVMoreView.h"
#include "Room/View/Portrait/MPFansRankView.h"
#include "Room/View/Portrait/MPMoreView.h"
#include "Support/AppTest.h"
#include "Ui/ImageView.h"
#include "Ui/Pictures.h"

namespace rovane {
namespace {

/// The badges that views name from a server's numbers: levels and counts that have no picture show none.
class ServerNumberPictures : public AppTest {
protected:
    void SetUp() override { launch(); }

    /// Whether a picture of `family` shows in the view. Every picture that it names is one of the catalogue.
    static bool showsOf(const View& view, const QString& family) {
        bool shows = false;
        for (const ImageView* image : view.findChildren<ImageView*>()) {
            const QString name = image->picture();
            EXPECT_TRUE(name.isEmpty() || Pictures::contains(name)) << name.toStdString();
            shows |= name.startsWith(family) && image->isVisibleTo(&view);
        }
        return shows;
    }
};

TEST_F(ServerNumberPictures, ANumberShowsABadgeOnlyWhereOneIsDrawn) {
    const struct {
        int number;
        bool guard, fans, chances;
    } cases[] = {
        {-1, false, false, false}, {0, false, true, false},    {1, true, true, true},
        {7, true, true, true},     {8, false, true, true},     {99, false, true, true},
        {100, false, false, true}, {101, false, false, false},
    };
    for (const auto& [number, guard, fans, chances] : cases) {
        RVGuardCell guardCell;
        guardCell.setModel({.level = number});
        EXPECT_EQ(showsOf(guardCell, "guard_"), guard) << number;

        MPFansRankCell fansCell;
        fansCell.setFansInfo({.level = number});
        EXPECT_EQ(showsOf(fansCell, "ic_dengji"), fans) << number;

        MPMoreTigerCell slotMachine;
        slotMachine.updateChance(number);
        EXPECT_EQ(showsOf(slotMachine, "ic_shengyu_"), chances) << number;

        RVMoreView roomMenu;
        roomMenu.setChanceWithType(RVMoreView::SlotMachine, number);
        EXPECT_EQ(showsOf(roomMenu, "ic_shengyu_"), chances) << number;
    }
}

}  // namespace
}  // namespace rovane
