#include "Gift/Model/GiftCommands.h"
#include "Gift/View/FireworkViews.h"
#include "Gift/View/MPGiftView.h"
#include "Media/MediaPlayer.h"
#include "Message/View/RVOfficialDetailController.h"
#include "Player/View/VideoPlayer.h"
#include "Room/View/PlayController.h"
#include "Room/View/RVPlayHeader.h"
#include "Room/View/RoomActivities.h"
#include "Support/ChatTest.h"
#include "Ui/Pager.h"
#include "sandbox/routes/Routes.h"

#include <QApplication>

namespace rovane {
namespace {

/// A game room with its activity, whose pages are the sandbox's, in a real web engine.
class RoomActivitiesTour : public ChatTest {
protected:
    RoomActivitiesTour() {
        sandbox::showRoomActivities(sandbox, true);
        launch();
        signIn();
    }
    ~RoomActivitiesTour() override {
        quit();
        EXPECT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
    }

    PlayController* enter(int roomId) {
        return open<PlayController>(RVRoomConfig{.ID = QString::number(roomId), .title = "房间"});
    }

    static QJsonValue evaluate(RVPlayActivityPage& page, const QString& script) {
        return AppTest::evaluate(page.page(), script);
    }

    /// What the page has been sent, as objects.
    QJsonArray received(RVPlayActivityPage& page) {
        return Json::parse(evaluate(page, "JSON.stringify(page.received)").toString().toUtf8())
            .value()
            .toArray();
    }

    bool commandReached(const QString& cmdid) const {
        return waitUntil([&] {
            return std::ranges::any_of(chat.received,
                                       [&](const QJsonObject& command) { return command["cmdid"] == cmdid; });
        });
    }
};

TEST_F(RoomActivitiesTour, TheBannerShowsItsPageWhoseCommandsReachTheChatAndLeadToTheActivityTab) {
    PlayController* room = enter(100);
    RVPlayActivityBanner* banner = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        banner = room->activities().banner();
        return banner && banner->isVisible();
    }));
    settle();
    EXPECT_EQ(server.requests("mobile.room.top").front().path,
              "static/ads/mobile.room.top/100-" + QString::number(world.room(100).gameId) + ".json");
    const QJsonArray toBanner = received(*banner);
    ASSERT_FALSE(toBanner.isEmpty());
    EXPECT_EQ(toBanner[0]["data"]["event_id"], "NTJ_init");
    EXPECT_EQ(toBanner[0]["data"]["content"]["room"]["roomid"], "100");
    EXPECT_EQ(room->activities().activityView(), nullptr) << "the tab's page waits until the tab shows";
    const View* firstLine = find("已成功连接弹幕服务");
    ASSERT_TRUE(firstLine) << textsInSight().join(" | ").toStdString();
    EXPECT_GE(firstLine->mapTo(&screen(), QPoint()).y(),
              banner->mapTo(&screen(), QPoint(0, banner->height())).y())
        << "the chat begins below the banner";
    capture("room-activity-banner");

    ASSERT_TRUE(waitUntil([] { return BarrageTool::shared().connectState() == BarrageState::SignedIn; }));
    evaluate(*banner, "banner.wish(); 1");
    ASSERT_TRUE(commandReached("JS_summerWish"));
    // The chat tells the whole room of the wish: the banner counts it, and the chat says it.
    EXPECT_TRUE(waitUntil([&] {
        return evaluate(*banner, "document.getElementById('greeting').textContent") == "本场已收到 1 份祝福";
    }));
    EXPECT_TRUE(waitUntil([this] {
        settle();
        return textsInSight().join(" | ").contains(
            "追风少年：为主播送上祝福「主播加油」，本场已收到 1 份祝福");
    })) << textsInSight().join(" | ").toStdString();

    evaluate(*banner, "page.post('JTN_go_activity', {from: 'banner'}); 1");
    ASSERT_TRUE(waitUntil([&] { return room->activities().activityView() != nullptr; }));
    settle();
    EXPECT_EQ(room->header()->tabs()->selectedIndex(), RoomLayout::ActivityPage);
    RVPlayActivityView* activity = room->activities().activityView();
    ASSERT_TRUE(waitUntil([&] {
        return evaluate(*activity, "document.getElementById('from').textContent")
            .toString()
            .contains("来自横幅");
    }));
    const QJsonArray toActivity = received(*activity);
    EXPECT_EQ(toActivity[0]["data"]["event_id"], "NTJ_init") << "the page starts with what the banner had";
    EXPECT_TRUE(waitUntil([&] {
        return evaluate(*activity, "document.getElementById('wishes').textContent") == "1";
    })) << "the wish that came before the tab's page was made reaches it";
    evaluate(*banner, "banner.wish(); 1");
    EXPECT_TRUE(waitUntil([&] {
        return evaluate(*activity, "document.getElementById('wishes').textContent") == "2";
    })) << "the tab counts the room's wishes";
    capture("room-activity-tab");

    // The activity page's alert answers that page, not the banner.
    evaluate(*activity, "document.getElementById('remind').click(); 1");
    ASSERT_TRUE(waitUntil([&] { return evaluate(*activity, "page.answers.length").toInt() == 1; }))
        << textsInSight().join("|").toStdString();
    settle();
    ASSERT_TRUE(shows("活动开始时提醒你？"));
    tap("提醒我");
    ASSERT_TRUE(waitUntil([&] {
        return evaluate(*activity, "document.getElementById('answer').textContent")
            .toString()
            .startsWith("已开启提醒");
    }));
    EXPECT_EQ(server.requests("act/remind.set").size(), 1u) << "the platform keeps the reminder";
    EXPECT_FALSE(received(*banner).last()["data"]["event_id"] == "NTJ_Alert_result");

    // The tab's firework, for a viewer of the silver level or above, opens the panel at its fireworks.
    evaluate(*activity, "document.getElementById('firework').click(); 1");
    ASSERT_TRUE(waitUntil([&] { return room->giftView()->isVisible(); }));
    settle();
    EXPECT_EQ(room->giftView()->portraitView()->section(), MPGiftPage::Fireworks);
    room->giftView()->hidenGiftViewCompletion();
    settle();

    // The announcement of the page opens over the room.
    evaluate(*activity, "document.getElementById('notice').click(); 1");
    ASSERT_TRUE(waitUntil([] {
        return dynamic_cast<RVOfficialDetailController*>(
            Screen::current().topFullScreenPage()->innermostPage());
    }));
    // The page comes at once; its request reaches the sandbox's log from the server's thread.
    ASSERT_TRUE(waitUntil([this] { return !server.requests("news/detail/").empty(); }));
    EXPECT_EQ(server.requests("news/detail/").back().path, "static/v2.1/news/detail/57.json");
}

TEST_F(RoomActivitiesTour, AFireworkThatWaitsShowsUnderTheBanner) {
    PlayController* room = enter(100);
    ASSERT_TRUE(
        waitUntil([&] { return room->activities().banner() && room->activities().banner()->isVisible(); }));
    ASSERT_TRUE(waitUntil([] { return GiftCommands::lightFirework(BarrageTool::shared(), 3); }));
    ASSERT_TRUE(waitUntil([&] {
        settle();
        return room->fireworkStrip()->isVisible();
    }));
    const RVPlayActivityBanner* banner = room->activities().banner();
    EXPECT_GE(room->fireworkStrip()->mapTo(&screen(), QPoint()).y(),
              banner->mapTo(&screen(), QPoint(0, banner->height())).y())
        << "the banner hides nothing of the firework";
    EXPECT_TRUE(shows("黄金烟花  将在 29s 后点燃"));
}

TEST_F(RoomActivitiesTour, AnotherRoomInPlaceGreetsTheSignedInViewerOnItsBanner) {
    PlayController* room = enter(100);
    const auto greeting = [&] {
        RVPlayActivityBanner* banner = room->activities().banner();
        return banner ? evaluate(*banner, "document.getElementById('greeting').textContent").toString()
                      : QString();
    };
    ASSERT_TRUE(waitUntil([&] { return greeting() == "已登录 · 送祝福为主播冲榜"; }));
    // As the landscape switcher does.
    evaluate(*room->activities().banner(), "page.post('JTN_go_room', {room: {room_id: '101'}}); 1");
    ASSERT_TRUE(waitUntil([&] { return server.requests("act/banner.html").size() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return room->activities().banner()->isVisible(); }));
    EXPECT_TRUE(waitUntil([&] { return greeting() == "已登录 · 送祝福为主播冲榜"; }))
        << greeting().toStdString();
}

TEST_F(RoomActivitiesTour, EscapeGoesBackFromTheActivityTabOnceItsPageWasTapped) {
    PlayController* room = enter(100);
    tap("活动");
    ASSERT_TRUE(waitUntil([&] { return room->activities().activityView() != nullptr; }));
    RVPlayActivityView& activity = *room->activities().activityView();
    ASSERT_TRUE(waitUntil([&] { return evaluate(activity, "document.readyState") == "complete"; }));
    settle();
    // Beside the cards, where the page has nothing to press.
    tapAt(activity.mapTo(&screen(), QPoint(4, 4)));
    settle();
    ASSERT_TRUE(QApplication::focusWidget() && activity.isAncestorOf(QApplication::focusWidget()))
        << "the page holds the focus";
    press(Qt::Key_Escape);
    settle();
    EXPECT_NE(screen().topFullScreenPage()->innermostPage(), room);
}

TEST_F(RoomActivitiesTour, TheBannersPageStartsOnlyOnceTheRoomsFirstPictureIsOnTheScreen) {
    // Starting a web page holds the main thread for tens of milliseconds, and the picture is painted there.
    // The stream waits until the activity has come, which would otherwise race the first picture.
    server.hold("live/100_live");
    auto page = std::make_unique<PlayController>(RVRoomConfig{.ID = "100", .title = "房间"});
    PlayController* room = page.get();
    std::optional<bool> bannerMade;
    // The player gives up on a stream that sends nothing for its silence limit, counted on the wall clock,
    // which a loaded machine can reach before the room's other replies have all come. A failed stream ends
    // the hold as its first picture would, and the banner then rightly comes without one.
    bool streamFailed = false;
    QObject::connect(room->player(), &VideoPlayer::videoPlayerLoadType, room, [&](int type) {
        if (type == VideoPlayer::Failed)
            streamFailed = true;
        if (type == VideoPlayer::FirstFrame && !bannerMade)
            bannerMade = room->activities().banner() != nullptr;
    });
    screen().topFullScreenPage()->push(std::move(page), false);
    ASSERT_TRUE(waitUntil([&] { return !server.requests("mobile.room.top").empty(); }));
    drain();
    ASSERT_FALSE(bannerMade.has_value()) << "the stream was not held";
    if (!streamFailed) {
        EXPECT_EQ(room->activities().banner(), nullptr) << "the banner was made before the picture came";
    }

    server.release("live/100_live");
    ASSERT_TRUE(
        waitUntil([&] { return room->activities().banner() && room->activities().banner()->isVisible(); }));
    if (streamFailed)
        return;
    ASSERT_TRUE(bannerMade.has_value()) << "the banner came without a picture";
    EXPECT_FALSE(*bannerMade) << "the banner was made before the picture came";
}

TEST_F(RoomActivitiesTour, ARoomWithoutAPictureShowsItsBannerOnceTheHoldHasLasted) {
    world.room(100).status = sandbox::Room::Away;
    PlayController* room = enter(100);
    ASSERT_TRUE(waitUntil([&] { return !server.requests("mobile.room.top").empty(); }));
    drain();
    EXPECT_EQ(room->activities().banner(), nullptr);
    advance(FirstPictureHold::kLongestHold);
    EXPECT_TRUE(
        waitUntil([&] { return room->activities().banner() && room->activities().banner()->isVisible(); }));
}

TEST_F(RoomActivitiesTour, PagesEventsThatAskTooMuchOrNamingThisRoomDoNothing) {
    PlayController* room = enter(100);
    ASSERT_TRUE(
        waitUntil([&] { return room->activities().banner() && room->activities().banner()->isVisible(); }));
    RVPlayActivityBanner& banner = *room->activities().banner();
    const auto roomRequests = server.requests("static/v2.1/room/").size();
    // The same room, an empty id, addresses that are no web pages, and a name the table lacks.
    evaluate(banner,
             "page.post('JTN_go_room', {room: {room_id: '100'}});"
             "page.post('JTN_go_room', {room: {room_id: ''}});"
             "page.post('JTN_openweb', {url: 'file:///etc/passwd'});"
             "page.post('JTN_browser_openweb', {url: 'javascript:alert(1)'});"
             "page.post('JTN_announcement', {announce_id: 0});"
             "page.post('JTN_no_such_event', {});"
             "window.rovaneBridge.callHandler('js_to_native', '{not json', function () {}); 1");
    ASSERT_TRUE(waitUntil([&] { return evaluate(banner, "page.answers.length").toInt() == 6; }));
    settle();
    EXPECT_EQ(server.requests("static/v2.1/room/").size(), roomRequests);
    EXPECT_TRUE(openedAddresses.isEmpty());
    EXPECT_EQ(screen().topFullScreenPage()->innermostPage(), room);

    // "show" 0 hides the banner; another room in place reloads the room with its own id.
    evaluate(banner, "page.post('JTN_show_banner', {show: 0}); 1");
    ASSERT_TRUE(waitUntil([&] { return !banner.isVisible(); }));
    evaluate(banner, "page.post('JTN_go_room', {room: {room_id: '101'}}); 1");
    ASSERT_TRUE(waitUntil([&] { return room->roomConfig().ID == "101"; }));
    EXPECT_TRUE(waitUntil([&] { return server.requests("mobile.room.top/101-").size() == 1; }));
}

}  // namespace
}  // namespace rovane
