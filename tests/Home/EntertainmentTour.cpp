#include "Home/View/EntertainmentController.h"
#include "Home/View/RoomListPage.h"
#include "MobileRoom/View/MPPlayController.h"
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
    drag({200, 200}, {200, 500});
    EXPECT_EQ(events.back().name, "entertain_header_refresh");
    EXPECT_EQ(events.back().label, "美拍");
    const size_t before = events.size();
    tap("苏苏爱唱歌");
    ASSERT_GT(events.size(), before);
    EXPECT_EQ(events[before].name, "entertain_zarire");
    EXPECT_EQ(events[before].label, "第1");
    auto* portraitRoom = inSight<MPPlayController>();
    ASSERT_TRUE(portraitRoom) << "an upright room opens the portrait room";
    portraitRoom->closedControllerWithSuspendShow(false);
    settle();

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
    auto* mobile = inSight<RoomListPage>();
    ASSERT_TRUE(mobile);
    EXPECT_EQ(mobile->list()->collection()->leadingInset(), SlidingBars::kHiddenListTop);
    drag({200, 300}, {200, 500});
    EXPECT_FALSE(tab->bars()->isHidden());
    EXPECT_EQ(tab->navBarView()->translation().y(), 0);
    EXPECT_EQ(mobile->list()->collection()->leadingInset(), SlidingBars::kShownListTop);
}

TEST_F(EntertainmentTour, WithoutRecommendedRoomsTheRowShowsBlanksThatOpenNothing) {
    server.override("gamer/banner.json", sandbox::ok(QJsonObject{{"banner", QJsonArray()}}));
    launch();
    tap("娱乐");
    capture("entertain-blank-recommends");
    tapAt({60, 170});
    EXPECT_FALSE(shows("暂未开放"));
    EXPECT_TRUE(eventNames().contains("entertain_baibian_rec"));
    EXPECT_FALSE(shows("热门直播"));
    EXPECT_TRUE(shows("百变新秀"));
}

TEST_F(EntertainmentTour, OnlyTheMobileChannelAsATextHidesAnArea) {
    QJsonArray rooms;
    for (const sandbox::Room& room : world.rooms) {
        if (room.gameId == sandbox::kEntertainmentGame && rooms.size() < 2)
            rooms.append(world.itemJson(room));
    }
    const auto area = [&rooms](const QString& title, const QString& channelIds) {
        return QJsonObject{{"title", title}, {"channelIds", channelIds}, {"lists", rooms}};
    };
    server.override("gamer/recommend.json", sandbox::ok(QJsonArray{
                                                area("手机直播", "[\"116\"]"),
                                                area("数字频道", "[116]"),
                                                area("残缺频道", "[\"116\""),
                                            }));
    launch();
    tap("娱乐");
    EXPECT_FALSE(shows("手机直播"));
    scrollTo("残缺频道");
    EXPECT_TRUE(shows("数字频道")) << "a number is another id than the text";
}

TEST_F(EntertainmentTour, AnEmptyAnswerEverywhereSaysThereIsNothing) {
    const std::array paths{"gamer/banner.json", "gamer/recommend.json", "game/live/65"};
    for (const char* path : paths)
        server.override(path, sandbox::refused("维护中"));
    launch();
    tap("娱乐");
    EXPECT_TRUE(shows("暂无数据"));
    for (const char* path : paths)
        server.restore(path);
    drag({200, 200}, {200, 500});
    EXPECT_TRUE(shows("热门直播"));
}

TEST(EntertainHeadTest, TheIconFollowsTheExactTitle) {
    EXPECT_EQ(EntertainBaibianHeadView::iconFor("热门直播"), "entertain_hot");
    EXPECT_EQ(EntertainBaibianHeadView::iconFor("金融理财"), "entertain_financial");
    for (const char* other : {"推荐", "", "百变新秀 "})
        EXPECT_EQ(EntertainBaibianHeadView::iconFor(other), "entertain_more") << other;
}

}  // namespace
}  // namespace rovane
