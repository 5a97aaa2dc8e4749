#include "Account/Model/AccountProfile.h"
#include "App/State/RVSession.h"
#include "Gift/View/RVUseFireworkView.h"
#include "Support/AppTest.h"
#include "Support/StagePage.h"

namespace rovane {
namespace {

/// The firework sheet that no room opens yet, on a page of its own.
class UseFireworkTour : public AppTest {
protected:
    UseFireworkTour() {
        launch();
        signIn();
    }

    RVUseFireworkView* openSheet() {
        auto* page = open<StagePage>();
        page->showDarkBackdrop(QColor(40, 44, 60), QColor(16, 18, 28));
        auto* sheet = page->put<RVUseFireworkView>({});
        QObject::connect(sheet, &RVUseFireworkView::sendUseFirework,
                         [this](qint64 level) { levels.push_back(level); });
        sheet->showView();
        settle();
        return sheet;
    }

    std::vector<qint64> levels;
};

TEST_F(UseFireworkTour, ATier4ViewerLightsUpToPlatinumAfterConfirming) {
    RVUseFireworkView* sheet = openSheet();
    capture("use-firework");
    tap("确定");
    EXPECT_TRUE(shows("请选择您要燃放的烟花"));
    tap("钻石烟花");
    EXPECT_FALSE(shows("20000金币")) << "above the viewer's tier";
    tap("白金烟花");
    EXPECT_TRUE(shows("10000金币"));
    tap("确定");
    ASSERT_TRUE(shows("您确认要花费10000金币, 在当前房间燃放白金烟花"));
    tap("取消");
    EXPECT_TRUE(levels.empty());
    tap("确定");
    settle();
    ASSERT_TRUE(shows("您确认要花费10000金币, 在当前房间燃放白金烟花"));
    tap("确定");
    settle();
    EXPECT_EQ(levels, std::vector<qint64>{4});
    EXPECT_FALSE(sheet->isVisible());
}

TEST_F(UseFireworkTour, TheTopFireworkLightsTheViewersOwnTierAndGoldMustCoverThePrice) {
    RVUser topTier = RVSession::shared().user();
    topTier.slevel.pos = 9;
    AccountProfile::takeRecord(topTier);
    Wallet::takeBalances({.gold = {1999}, .coin = topTier.rich.coin});
    openSheet();
    tap("白银烟花");
    tap("确定");
    EXPECT_TRUE(shows("金币不足"));
    tap("神/创世神烟花");
    tap("确定");
    settle();
    tap("确定");
    settle();
    EXPECT_EQ(levels, std::vector<qint64>{9});
}

}  // namespace
}  // namespace rovane
