#include "Home/View/EntertainmentController.h"
#include "Support/AppTest.h"

namespace rovane {
namespace {

using EntertainmentTour = AppTest;

TEST_F(EntertainmentTour, TheThreePagesListRoomsAndOpenThem) {
    launch();
    tap("娱乐");
    capture("entertain-anchors");
    EXPECT_TRUE(shows("热门直播"));
    EXPECT_FALSE(shows("手机直播"));
    scrollTo("深夜陪伴");
    capture("entertain-anchors-more");
    EXPECT_TRUE(shows("百变新秀"));

    tap("达人美拍");
    capture("entertain-mobile");
    EXPECT_EQ(server.requests("static/v2.1/chan/live/116/20/1.json").size(), 1U);
    tap("苏苏爱唱歌");
    EXPECT_EQ(events.back().name, "entertain_zarire");
    EXPECT_EQ(events.back().label, "第1");
    EXPECT_TRUE(shows("暂未开放"));

    tap("凡妙梦工厂");
    capture("entertain-featured");
    EXPECT_EQ(server.requests("static/v2.1/game/live/126/20/1.json").size(), 1U);
    EXPECT_TRUE(shows("星秀官方"));
}

TEST_F(EntertainmentTour, DraggingAListSlidesTheBarsAwayForEveryPage) {
    launch();
    tap("娱乐");
    auto* tab = inSight<EntertainmentController>();
    ASSERT_TRUE(tab);
    drag({200, 500}, {200, 300});
    EXPECT_TRUE(tab->bars()->isHidden());
    EXPECT_EQ(tab->navBarView()->translation().y(), -64);
    capture("entertain-bars-hidden");

    tap("达人美拍");
    EXPECT_TRUE(tab->bars()->isHidden());
    drag({200, 300}, {200, 500});
    EXPECT_FALSE(tab->bars()->isHidden());
    EXPECT_EQ(tab->navBarView()->translation().y(), 0);
}

}  // namespace
}  // namespace rovane
