#include "Account/Model/AccountRoutes.h"
#include "Activity/Model/ActivityRoutes.h"
#include "Anchor/Model/AnchorRoutes.h"
#include "Chat/Model/ChatRoutes.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Links.h"
#include "Common/Model/Notifications.h"
#include "Common/Model/Router.h"
#include "Home/View/HomeController.h"
#include "Message/Model/MessageRoutes.h"
#include "Mine/Model/MineRoutes.h"
#include "MobileRoom/Model/MobileRoomRoutes.h"
#include "MobileRoom/View/MPPlayController.h"
#include "Pay/Model/PayRoutes.h"
#include "Room/Model/RoomRoutes.h"
#include "Room/View/PlayController.h"
#include "Search/Model/SearchRoutes.h"
#include "Subscribe/Model/SubscribeRoutes.h"
#include "Support/AppTest.h"
#include "Ui/Screen.h"
#include "User/Model/UserRoutes.h"
#include "Web/Model/WebRoutes.h"

namespace rovane {
namespace {

using ShellTour = AppTest;

TEST_F(ShellTour, TheGuideShowsOnceAndLeadsToTheTabs) {
    showsGuide = true;
    launch();
    capture("guide-1");
    drag({340, 300}, {40, 300});
    capture("guide-2");
    tap("下一步");
    capture("guide-3");
    tap("立即体验");
    for (const char* tab : {"首页", "娱乐", "订阅", "我的"})
        EXPECT_TRUE(shows(tab));

    restart();
    EXPECT_TRUE(shows("首页"));
}

// A link or a push opens its room over the tabs, in a stack of its own that the room's back closes, and only
// while nothing lies over the page in front: the room would open beneath it.
TEST_F(ShellTour, ARoomFromOutsideOpensOverTheTabsOnlyWhenNothingLiesOverThem) {
    const auto roomInSight = [](bool portrait) -> const Page* {
        if (portrait)
            return inSight<MPPlayController>();
        return inSight<PlayController>();
    };
    for (const bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait room" : "game room");
        if (portrait)
            restart();
        else
            launch();
        emit Notifications::shared().enterRoom(portrait ? "141" : "101", portrait);
        settle();
        ASSERT_TRUE(roomInSight(portrait));
        EXPECT_TRUE(Screen::current().isPresenting()) << "presented, not pushed onto the home tab";
        press(Qt::Key_Escape);
        settle();
        EXPECT_FALSE(Screen::current().isPresenting());
        EXPECT_TRUE(inSight<HomeController>());

        restart();
        CommonFunc::showAlert("先看这里");
        settle();
        emit Notifications::shared().enterRoom(portrait ? "141" : "101", portrait);
        settle();
        EXPECT_FALSE(roomInSight(portrait));
        EXPECT_TRUE(shows("先看这里"));
    }
}

TEST_F(ShellTour, ANewerVersionIsOfferedAndAForcedOneInsists) {
    QJsonObject release{{"version", "1.10.0"},
                        {"content", "1. 弹幕更流畅\n2. 修复了一些问题"},
                        {"url", "https://example.com/get"}};
    server.override("apps.version", [&](const sandbox::Request&) { return sandbox::ok(release); });
    launch();
    capture("update");
    tap("以后再说");
    EXPECT_FALSE(shows("发现新版本"));

    release["force"] = true;
    restart();
    EXPECT_FALSE(shows("以后再说"));
    tap("立即更新");
    EXPECT_EQ(openedAddresses, QStringList{"https://example.com/get"});
    EXPECT_TRUE(shows("发现新版本"));

    release["version"] = "1.0";
    restart();
    EXPECT_FALSE(shows("发现新版本"));
}

// A route without its page would be a tap that does nothing; every page of the product is in this build.
TEST_F(ShellTour, EveryRouteHasItsPage) {
    launch();
    for (const char* name : {pages::taskCentre.name,
                             pages::roomTaskCentre.name,
                             pages::slotMachine.name,
                             pages::activityCentre.name,
                             pages::guardChooser.name,
                             pages::gameRoom.name,
                             pages::settings.name,
                             pages::feedback.name,
                             pages::recharge.name,
                             pages::rechargeResult.name,
                             pages::accountRecords.name,
                             pages::goLive.name,
                             pages::anchorApplication.name,
                             pages::anchorApplicationPushed.name,
                             pages::search.name,
                             pages::barrageSettings.name,
                             pages::letters.name,
                             pages::announcements.name,
                             pages::homeTab.name,
                             pages::meTab.name,
                             pages::announcement.name,
                             pages::webPage.name,
                             pages::linkedRoom.name,
                             pages::profile.name,
                             pages::rankings.name,
                             pages::userLevel.name,
                             pages::vipLevel.name,
                             pages::popupWeb.name,
                             pages::signIn.name,
                             pages::loginGate.name,
                             pages::bindPhone.name,
                             pages::anchorBindPhone.name,
                             pages::verifyPhone.name,
                             pages::agreement.name,
                             pages::nickname.name,
                             pages::watchHistory.name,
                             pages::roomBlacklist.name,
                             pages::portraitRoom.name})
        EXPECT_TRUE(Router::shared().contains(name)) << name;
}

}  // namespace
}  // namespace rovane
