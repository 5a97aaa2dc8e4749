#include "Activity/View/RVGuardChooseView.h"
#include "Activity/View/RVGuardPayView.h"
#include "Activity/View/RVGuardView.h"
#include "Activity/View/RVPayGuardMonthView.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "Support/AppTest.h"
#include "Support/StagePage.h"
#include "Ui/Pager.h"

namespace rovane {
namespace {

using sandbox::kGameRoom;
using sandbox::kPortraitRoom;

const QString portraitRoom = QString::number(kPortraitRoom);
const QString gameRoom = QString::number(kGameRoom);

/// The demo viewer guards the portrait room as a 伯爵 and the game room not at all.
class GuardListTest : public AppTest {
protected:
    GuardListTest() {
        world.isReviewed = true;
        launch();
        signIn();
        list = open<StagePage>()->put<RVGuardView>({});
    }

    bool barShows() const { return list->becomeGuardBtn() && list->becomeGuardBtn()->isVisible(); }

    RVGuardView* list = nullptr;
};

TEST_F(GuardListTest, EachLoadForgetsTheGuardOfAnotherRoomAndRepliesForAnEarlierOne) {
    list->setRoomId(portraitRoom);
    settle();
    ASSERT_TRUE(list->showsSectionHead());
    EXPECT_TRUE(shows("已开通伯爵守护"));
    EXPECT_FALSE(barShows());

    server.drop("guard.status");
    list->setRoomId(gameRoom);
    settle();
    EXPECT_FALSE(list->guardModel()) << "the 伯爵 guard belongs to the other room";
    EXPECT_FALSE(list->showsSectionHead());
    EXPECT_FALSE(barShows()) << "nothing is known of this room's guard";
    server.restore("guard.status");

    server.hold("guard.status");
    list->setRoomId(portraitRoom);
    drain();
    EXPECT_FALSE(list->showsSectionHead()) << "hidden until the reply";
    server.restore("guard.status");
    list->setRoomId(gameRoom);
    settle();
    server.release("guard.status");
    settle();
    EXPECT_FALSE(list->showsSectionHead()) << "the portrait room's reply came too late";
    EXPECT_TRUE(barShows());
    ASSERT_TRUE(list->guardModel());
    EXPECT_EQ(list->guardModel()->roomid, gameRoom);
}

TEST_F(GuardListTest, ASignedOutViewerIsAskedToSignInAndLosesTheGuardOfTheOneBefore) {
    list->setRoomId(portraitRoom);
    settle();
    ASSERT_TRUE(list->guardModel());
    RVSession::shared().resetUserData();
    list->setRoomId(portraitRoom);
    settle();
    EXPECT_FALSE(list->guardModel());
    EXPECT_FALSE(list->showsSectionHead());
    ASSERT_TRUE(barShows());
    tap("成为TA的守护");
    EXPECT_TRUE(shows("你还没有登录"));
    EXPECT_FALSE(inSight<RVGuardChooseView>());
}

TEST_F(GuardListTest, WithoutTheReviewFlagNoBarEverShows) {
    RVGlobalObject::shared().setIsReviewed(false);
    list->setRoomId(gameRoom);
    settle();
    EXPECT_FALSE(barShows());
    EXPECT_FALSE(find("成为TA的守护"));
}

/// The chooser opens on the viewer's level, and each level's page offers what fits it.
class GuardChooserTest : public AppTest {
protected:
    GuardChooserTest() { launch(); }

    static RVUserGuardModel guardOf(int level) {
        return {.roomid = gameRoom,
                .anchorname = "狙神老K",
                .level = level,
                .remaintime = level ? 30 * 86400 : 0};
    }

    RVGuardChooseView* openChooser(int level) {
        auto chooser = std::make_unique<RVGuardChooseView>();
        RVGuardChooseView* opened = chooser.get();
        chooser->setGuardModel(guardOf(level));
        screen().topFullScreenPage()->push(std::move(chooser), false);
        settle();
        return opened;
    }
};

TEST_F(GuardChooserTest, TheChooserOpensOnTheViewersLevelAndNoFurtherThanTheHighest) {
    const std::vector<std::pair<int, int>> pages{{0, 0}, {3, 2}, {7, 6}, {99, 6}};
    for (const auto& [level, index] : pages) {
        RVGuardChooseView* chooser = openChooser(level);
        EXPECT_EQ(chooser->contentView()->currentIndex(), index) << level;
        ASSERT_TRUE(inSight<RVGuardPayView>()) << level;
        EXPECT_EQ(inSight<RVGuardPayView>()->type(), index + 1) << level;
        chooser->backBtnClick();
        settle();
    }
}

TEST_F(GuardChooserTest, EachLevelOpensRenewsUpgradesOrStaysShutAsTheViewersGuardAllows) {
    struct Case {
        int guardLevel;
        const char* page;
        int payType;
        const char* button;
        bool enabled;
    };
    const std::vector<Case> cases{
        {0, "国王", GuardPayInfoModel::Open, "开通守护", true},
        {4, "骑士", GuardPayInfoModel::None, "开通守护", false},
        {4, "伯爵", GuardPayInfoModel::Renew, "续费守护", true},
        {4, "侯爵", GuardPayInfoModel::Upgrade, "升级守护", true},
    };
    auto* stage = open<StagePage>();
    for (const Case& test : cases) {
        auto* page = stage->put<RVGuardPayView>({}, test.page, guardOf(test.guardLevel));
        page->loadViewIfNeeded();
        const std::string what = std::to_string(test.guardLevel) + " on " + test.page;
        EXPECT_EQ(page->payType(), test.payType) << what;
        EXPECT_EQ(page->bottomBtn()->title(), test.button) << what;
        EXPECT_EQ(page->bottomBtn()->isEnabled(), test.enabled) << what;
        EXPECT_EQ(page->updateView() != nullptr, test.payType == GuardPayInfoModel::Upgrade) << what;
        if (page->monthView()) {
            EXPECT_EQ(page->monthView()->payMonth(), test.enabled ? 1 : 0) << what;
        }
        page->dispose();
    }
}

TEST_F(GuardChooserTest, ASignedOutViewerHasNoGoldAndIsOfferedTheRechargePage) {
    openChooser(0);
    tap("开通守护");
    EXPECT_TRUE(shows("账户金币余额不足，前去充值"));
    tap("取消");
    EXPECT_TRUE(server.requests("guard.purchase").empty());
}

TEST_F(GuardChooserTest, AViewerShortOfGoldRechargesAndComesBackToTheBalanceThatTheRechargeMade) {
    world.findAccount("demo")->gold = 1000;
    signIn();
    openChooser(0);
    EXPECT_TRUE(shows("账户余额 1000 金币"));
    tap("开通守护");
    ASSERT_TRUE(shows("账户金币余额不足，前去充值"));
    tap("确定");
    settle();
    tap("￥98");
    tap("立即充值");
    settle();
    tap("支付成功");
    settle();
    ASSERT_TRUE(shows("6860金币"));
    tap("返回");
    settle();
    tap("返回");
    settle();
    ASSERT_TRUE(inSight<RVGuardPayView>());
    EXPECT_TRUE(shows("账户余额 7860 金币"));
    tap("开通守护");
    EXPECT_TRUE(shows("确定花费6000金币开通  平民守护"));
}

TEST_F(GuardChooserTest, APurchaseCarriedOutAfterTheChooserClosedIsStillShownAndPaidFor) {
    signIn();
    RVGuardChooseView* chooser = openChooser(0);
    tap("开通守护");
    server.hold("guard.purchase");
    tap("确定");
    chooser->backBtnClick();
    settle();
    ASSERT_FALSE(inSight<RVGuardPayView>());
    server.forgetRequests();
    server.release("guard.purchase");
    settle();
    EXPECT_EQ(server.requests("rich.get").size(), 1U) << "the balance shows what was paid";
    EXPECT_TRUE(shows("开通成功")) << "the viewer is told that the guard was bought";
    EXPECT_TRUE(shows("平民守护"));
}

}  // namespace
}  // namespace rovane
