#include "App/Shell/MainController.h"
#include "Subscribe/View/WatchHistoryController.h"
#include "Support/AppTest.h"

namespace rovane {
namespace {

using SubscribeTour = AppTest;

TEST_F(SubscribeTour, AGuestIsInvitedAndAUserSeesTheFollowedRooms) {
    launch();
    tap("订阅");
    capture("subscribe-guest");
    scrollTo("精彩不断 快来加入");
    capture("subscribe-guest-entertainment");
    signIn();
    capture("subscribe-games");
    fling({187, 500}, {187, 300});
    capture("subscribe-games-scrolled");
    fling({187, 300}, {187, 500});
    tap("娱乐主播");
    capture("subscribe-entertainment");
    tap("我的订阅");
    capture("subscribe-mine");
}

TEST_F(SubscribeTour, TheWatchHistoryGroupsByDayAndDeletes) {
    launch();
    signIn();
    tap("我的");
    tap("观看历史");
    capture("history");
    tap("编辑");
    tap(find("今天")->parentWidget());
    capture("history-edit");
}

}  // namespace
}  // namespace rovane
