#include "Account/Model/AccountProfile.h"
#include "Activity/Model/LotteryChances.h"
#include "Activity/View/RVGuardChooseView.h"
#include "App/State/CurrentRoom.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "App/State/RVSettings.h"
#include "Chat/View/ChatListView.h"
#include "Chat/View/MPBarrageRender.h"
#include "Chat/View/RVKeywordAnimView.h"
#include "Chat/View/RVNotiBrgCtnerView.h"
#include "Common/Model/ImageLoader.h"
#include "Common/View/BlurredCoverView.h"
#include "Common/View/WebImageView.h"
#include "Gift/View/FireworkExplosion.h"
#include "Gift/View/FireworkViews.h"
#include "Gift/View/MPGiftEffectView.h"
#include "Gift/View/MPGiftView.h"
#include "Gift/View/MPLikeView.h"
#include "Gift/View/RVGiftBrgCtnView.h"
#include "MobileRoom/Model/MPRoomPaging.h"
#include "MobileRoom/View/MPBottomBar.h"
#include "MobileRoom/View/MPContentView.h"
#include "MobileRoom/View/MPPlayController.h"
#include "MobileRoom/View/PortraitPlayback.h"
#include "Pay/View/RVSafePayController.h"
#include "Player/View/MPPlayer.h"
#include "Room/View/Portrait/MPAnchorHeader.h"
#include "Room/View/Portrait/MPAnchorInfoController.h"
#include "Room/View/Portrait/MPMoreView.h"
#include "Room/View/Portrait/MPRankController.h"
#include "Room/View/Portrait/MPReadingView.h"
#include "Room/View/Portrait/MPVistorView.h"
#include "Room/View/RVSuspendWindow.h"
#include "Room/View/RoomGifts.h"
#include "Support/ChatTest.h"
#include "Ui/Button.h"
#include "Ui/Pager.h"
#include "Ui/Pictures.h"
#include "Ui/Spinner.h"
#include "sandbox/DemoData.h"

namespace rovane {
namespace {

using namespace std::chrono_literals;
using sandbox::kGameRoom;
using sandbox::kPortraitRoom;

TEST(MPRoomPagingTest, EveryRoomHasBothNeighboursAndTheEndsMeet) {
    struct Case {
        int index, count, previous, next;
    };
    for (const Case& paging : {Case{0, 1, 0, 0}, Case{0, 3, 2, 1}, Case{1, 3, 0, 2}, Case{2, 3, 1, 0}}) {
        EXPECT_EQ(MPRoomPaging::previousIndex(paging.index, paging.count), paging.previous) << paging.index;
        EXPECT_EQ(MPRoomPaging::nextIndex(paging.index, paging.count), paging.next) << paging.index;
    }
}

/// Portrait rooms opened from a list of the sandbox's upright rooms.
class PortraitRoomTest : public ChatTest {
protected:
    PortraitRoomTest() {
        launch();
        // The first-use guides, which would lie over every room, were seen already.
        MPReadingView seen;
    }
    ~PortraitRoomTest() override {
        quit();
        EXPECT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
    }

    static std::vector<RVRoomConfig> rooms(std::initializer_list<int> ids) {
        std::vector<RVRoomConfig> list;
        for (const int id : ids)
            list.push_back({.ID = QString::number(id), .title = "房间", .verscr = true});
        return list;
    }

    MPPlayController* enter(std::vector<RVRoomConfig> list, int index = 0) {
        return open<MPPlayController>(std::move(list), index);
    }

    static bool joined() {
        return waitUntil([] { return BarrageTool::shared().connectState() == BarrageState::SignedIn; });
    }

    static qint64 goldShown() { return RVSession::shared().user().rich.gold.count; }

    /// Chooses the gold firework (5000 gold, tier 3) in the gift panel and confirms it.
    void lightGoldFirework() {
        tap("礼物");
        tap("烟花");
        tap("黄金烟花");
        tap("燃放");
        ASSERT_TRUE(shows("您确认要花费5000金币, 在当前房间燃放黄金烟花"));
        tap("确定");
    }

    static size_t linesOf(MPPlayController* room, ChatLineKind kind) {
        const std::deque<RVMessage>& lines = room->barrageView()->lines();
        return size_t(std::ranges::count(lines, kind, &RVMessage::type));
    }

    /// A vertical drag above the chat list, which scrolls by itself; up goes to the next room.
    void swipe(int distance) {
        const int from = distance > 0 ? 340 : 100;
        drag({187, from}, {187, from - distance});
    }
};

TEST_F(PortraitRoomTest, SwipingFasterThanTheRepliesEndsInTheLastRoomOnTheSameConnection) {
    MPPlayController* room =
        enter(rooms({kPortraitRoom, kPortraitRoom + 1, kPortraitRoom + 2, kPortraitRoom + 3}));
    ASSERT_TRUE(joined());
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    const size_t connections = chat.connections.size();

    server.hold("static/v2.1/room/");
    server.hold("static/v2.1/gifts/");
    for (int swipes = 0; swipes < 3; ++swipes)
        swipe(200);
    advance(1s);
    server.release("static/v2.1/room/");
    server.release("static/v2.1/gifts/");
    ASSERT_TRUE(waitUntil([this] { return chat.clientsIn(kPortraitRoom + 3) == 1; }));
    drain();

    EXPECT_EQ(room->index(), 3);
    ASSERT_TRUE(room->roomInfo());
    EXPECT_EQ(room->roomInfo()->ID, QString::number(kPortraitRoom + 3));
    EXPECT_EQ(CurrentRoom::shared().info()->ID, QString::number(kPortraitRoom + 3));
    EXPECT_EQ(chat.connections.size(), connections) << "the connection moved with the viewer";
    EXPECT_EQ(chat.clientsIn(kPortraitRoom), 0);
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    EXPECT_TRUE(waitUntil([] { return MediaPlayer::runningEngines() == 1; }))
        << "a player of a room swiped past plays on";
    EXPECT_TRUE(room->player()->player()->address().contains(QString::number(kPortraitRoom + 3)));
}

TEST_F(PortraitRoomTest, ASwipedInRoomKeepsTheCoverItSlidInWithUntilItsFirstPicture) {
    MPPlayController* room = enter(rooms({kPortraitRoom, kPortraitRoom + 1}));
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    server.hold("static/v2.1/room/");
    // Halfway up, the next room's page shows its cover over the lower half of the screen.
    pressAt({187, 340});
    moveTo({187, 320});
    moveTo({187, 40});
    const int pageTop = qRound(room->contentView()->pageTop()) + 667;
    const QPoint onThePage{187, 480};
    const QColor slidIn = colorAt(onThePage);
    release();
    settle();
    ASSERT_EQ(room->index(), 1);

    const auto near = [](const QColor& one, const QColor& other) {
        return std::abs(one.red() - other.red()) + std::abs(one.green() - other.green()) +
                   std::abs(one.blue() - other.blue()) <=
               12;
    };
    const QColor loading = colorAt(onThePage - QPoint(0, pageTop));
    EXPECT_FALSE(near(loading, Qt::black)) << "never plain black while the room loads";
    EXPECT_TRUE(near(loading, slidIn)) << loading.name() << " after " << slidIn.name();

    server.release("static/v2.1/room/");
    advance(1s);
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    auto* cover = room->player()->findChild<BlurredCoverView*>();
    ASSERT_TRUE(cover);
    EXPECT_TRUE(waitUntil([cover] { return cover->isHidden(); })) << "the first picture takes its place";
}

TEST_F(PortraitRoomTest, ShortDragsSnapBackAndTheEndsOfTheListMeet) {
    MPPlayController* room = enter(rooms({kPortraitRoom, kPortraitRoom + 1, kPortraitRoom + 2}));
    swipe(MPContentView::kSwipeThreshold);
    EXPECT_EQ(room->index(), 0) << "up by exactly the threshold stays";
    EXPECT_EQ(room->contentView()->pageTop(), 0);
    swipe(-MPContentView::kSwipeThreshold);
    EXPECT_EQ(room->index(), 2) << "down by the threshold goes back, from the first to the last";
    swipe(200);
    EXPECT_EQ(room->index(), 0);
}

TEST_F(PortraitRoomTest, AFingerThatCatchesThePageInFlightSwipesAgain) {
    MPPlayController* room = enter(rooms({kPortraitRoom, kPortraitRoom + 1, kPortraitRoom + 2}));
    pressAt({187, 340});
    moveTo({187, 300});
    moveTo({187, 140});
    // The finger lifts and comes down again at once, over the next room's page sliding in.
    lift();
    ASSERT_LT(room->contentView()->pageTop(), -100);
    // Over the chat list of the page that leaves, and then over the preview of the one that comes.
    swipe(200);
    EXPECT_EQ(room->index(), 2);
    pressAt({187, 340});
    moveTo({187, 300});
    moveTo({187, 140});
    lift();
    drag({187, 600}, {187, 400});
    EXPECT_EQ(room->index(), 1) << "from the last room to the first";
}

TEST_F(PortraitRoomTest, ADragTakenFromTheFingerSnapsBackAndLeavesTheNextDragFree) {
    RVSettings::shared().setAppBackPlay(true);
    MPPlayController* room = enter(rooms({kPortraitRoom, kPortraitRoom + 1}));
    MPContentView* content = room->contentView();
    pressAt({187, 340});
    moveTo({187, 320});
    moveTo({187, 200});
    ASSERT_EQ(content->direction(), MPContentView::Direction::Vertical);
    ASSERT_LT(content->pageTop(), -100);
    Device::shared().setInBackground(true);
    release();
    settle();
    EXPECT_EQ(content->pageTop(), 0);
    EXPECT_EQ(content->direction(), MPContentView::Direction::None);
    EXPECT_EQ(room->index(), 0);
    Device::shared().setInBackground(false);
    drag({100, 300}, {300, 300});
    EXPECT_TRUE(content->isOverlayCleared()) << "the next drag locks its own way";
    settle();
    // The anchor's header and the likes go with the chat; the close button stays within reach.
    EXPECT_GE(room->anchorHeader()->mapTo(room, QPoint()).x(), room->width());
    EXPECT_GE(room->likeView()->mapTo(room, QPoint()).x(), room->width());
    EXPECT_TRUE(shows("关闭直播间"));
}

TEST_F(PortraitRoomTest, AnUprightStreamStaysUprightAndAWideOneTurnsToFlyingComments) {
    MPPlayController* room = enter(rooms({kPortraitRoom, kGameRoom}));
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    EXPECT_FALSE(room->supportsOrientation(Orientation::Landscape));
    EXPECT_EQ(room->contentView()->bottomBar()->landscapeBtn()->width(), 0);

    swipe(200);
    advance(1s);
    ASSERT_TRUE(joined());
    ASSERT_TRUE(
        waitUntil([room] { return room->player()->isPlaying() && room->player()->isLandscapeVideo(); }));
    settle();
    chat.push(kGameRoom,
              {{"cmdid", "chatmessage"}, {"fromuid", "800004"}, {"fromname", "小鱼"}, {"content", "红包"}});
    ASSERT_TRUE(waitUntil([room] { return room->keywordAnimateView()->isShowing(); }));
    tap("全屏");
    advance(500ms);
    ASSERT_EQ(Device::shared().orientation(), Orientation::Landscape);
    EXPECT_FALSE(room->keywordAnimateView()->isVisible()) << "a falling rain goes out of sight";
    settle();
    EXPECT_GT(room->width(), room->height());
    EXPECT_FALSE(room->barrageView()->isVisible());
    ASSERT_TRUE(room->renderer()->isVisible());
    chat.push(
        kGameRoom,
        {{"cmdid", "chatmessage"}, {"fromuid", "800004"}, {"fromname", "小鱼"}, {"content", "横屏好看"}});
    drain();
    advance(500ms);
    EXPECT_EQ(room->renderer()->flyingCount(), 1U);
    const auto gift = [](int tid) {
        return QJsonObject{
            {"cmdid", "Gift.Use"},
            {"data", QJsonObject{{"tid", tid}, {"nickname", "土豪"}, {"name", "鲜花"}, {"count", 1}}}};
    };
    chat.push(kGameRoom, gift(2));
    chat.push(kGameRoom, gift(1));
    drain();
    advance(500ms);
    EXPECT_EQ(room->renderer()->flyingCount() + room->renderer()->waitingCount(), 2U)
        << "only the gift of the first kind flies";

    drag({100, 150}, {300, 150});
    settle();
    EXPECT_EQ(room->contentView()->overlayLeft(), Metrics::screenLongSide);
    Device::shared().rotateTo(Orientation::Portrait);
    settle();
    EXPECT_EQ(room->contentView()->overlayLeft(), Metrics::screenShortSide)
        << "the cleared overlay stays away";
    EXPECT_FALSE(room->renderer()->isVisible());
    EXPECT_FALSE(room->renderer()->isMoving());
    const size_t waiting = room->renderer()->waitingCount();
    chat.push(kGameRoom,
              {{"cmdid", "chatmessage"}, {"fromuid", "800004"}, {"fromname", "小鱼"}, {"content", "竖屏了"}});
    drain();
    EXPECT_EQ(room->renderer()->waitingCount(), waiting) << "upright, nothing is kept to fly";
    EXPECT_TRUE(room->barrageView()->isVisible());
    EXPECT_EQ(room->keywordAnimateView()->isVisible(), room->keywordAnimateView()->isShowing());
}

TEST_F(PortraitRoomTest, TheMoreMenuCountsDownToTheNextSlotChanceOnlyWhileTheChatIsSignedIn) {
    signIn();
    enter(rooms({kPortraitRoom}));
    ASSERT_TRUE(joined());
    drain();
    const RVLotteryInfo& lottery = LotteryChances::shared().info();
    ASSERT_EQ(lottery.chance, 1);
    tap("更多");
    const int left = lottery.lefttime;
    ASSERT_GT(left, 65);
    advance(5s);
    EXPECT_EQ(lottery.lefttime, left - 5);
    EXPECT_TRUE(shows(QString("%1:%2").arg((left - 5) / 60).arg((left - 5) % 60, 2, 10, QChar('0'))));

    BarrageTool::shared().closeSocket();
    advance(5s);
    EXPECT_EQ(lottery.lefttime, left - 5) << "time away from the chat does not count";
}

TEST_F(PortraitRoomTest, ARoomWithoutAnIdIsRefusedAndClosesWithoutTheMiniPlayer) {
    server.forgetRequests();
    enter({{.ID = "", .verscr = true}});
    settle();
    EXPECT_TRUE(shows("进入直播间失败"));
    EXPECT_TRUE(server.requests("static/v2.1/room").empty()) << "the load goes no further";
    tap("确定");
    settle();
    EXPECT_FALSE(inSight<MPPlayController>());
    EXPECT_FALSE(RVSuspendWindow::shared().data());
}

TEST_F(PortraitRoomTest, AGuestIsAskedToSignInWithTheReasonOfEachAction) {
    MPPlayController* room = enter(rooms({kPortraitRoom}));
    ASSERT_TRUE(waitUntil([room] { return room->roomInfo() != nullptr; }));
    settle();
    struct Case {
        const char* action;
        std::function<void()> take;
        QString reason;
    };
    const auto chooseEntry = [this, room](MPMoreCell::Entry entry) {
        tap("更多");
        emit room->moreView()->clickMPMoreType(entry);
    };
    const std::vector<Case> cases{
        {"gifts", [this] { tap("礼物"); }, "还未登录"},
        {"follow", [this, room] { tap(room->anchorHeader()->focusBtn()); }, "还未登录"},
        {"task centre", [chooseEntry] { chooseEntry(MPMoreCell::Task); }, "请先登录"},
        {"slot machine", [chooseEntry] { chooseEntry(MPMoreCell::Tiger); }, "你还没有登录"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.action);
        each.take();
        settle();
        EXPECT_TRUE(shows(each.reason));
        press(Qt::Key_Escape);
        settle();
    }
}

TEST_F(PortraitRoomTest, AGiftThatCannotGoSaysWhyOverTheRoomForTwoSeconds) {
    signIn();
    // The viewer is the anchor of this room.
    world.room(kPortraitRoom).anchorUid = world.findAccount("demo")->uid;
    MPPlayController* room = enter(rooms({kPortraitRoom}));
    ASSERT_TRUE(joined());
    settle();
    const auto saysFor = [this](const QString& why, const std::function<void()>& send) {
        send();
        advance(1500ms);
        EXPECT_TRUE(shows(why)) << "a message stays longer than a tip";
        advance(1s);
        EXPECT_FALSE(shows(why));
    };
    saysFor("不能给自己的直播间送礼", [room] { room->gifts().sendGiftIndex(0, 1); });
    BarrageTool::shared().closeSocket();
    saysFor("尚未连接聊天服", [room] { room->gifts().sendGiftIndex(0, 1); });
    saysFor("尚未连接聊天服", [room] { room->gifts().fireIndex(0); });
}

TEST_F(PortraitRoomTest, TheRoomClosesTheMoreMenuAtOnceWhenAnEntryIsChosen) {
    MPPlayController* room = enter(rooms({kPortraitRoom}));
    ASSERT_TRUE(waitUntil([room] { return room->roomInfo() != nullptr; }));
    tap("更多");
    MPMoreView* menu = room->moreView();
    ASSERT_TRUE(menu && menu->isVisible());
    emit menu->clickMPMoreType(MPMoreCell::Tiger);
    EXPECT_FALSE(menu->isVisible()) << "without the slide that a tap on the mask has";
    settle();
    EXPECT_TRUE(shows("你还没有登录"));
}

TEST_F(PortraitRoomTest, WithBackgroundPlayTheLockScreenTellsTheRoomFromItsFirstPicture) {
    RVSettings::shared().setAppBackPlay(true);
    MPPlayController* room = enter(rooms({kPortraitRoom}));
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying() && room->roomInfo(); }));
    ASSERT_TRUE(Device::shared().nowPlaying());
    EXPECT_EQ(Device::shared().nowPlaying()->artist, world.room(kPortraitRoom).nickname);
    const QImage appIcon =
        Pictures::named("backicon-1024x1024", {NowPlaying::artworkSide, NowPlaying::artworkSide}).toImage();
    EXPECT_EQ(Device::shared().nowPlaying()->artwork, appIcon)
        << "the anchor's large avatar was never downloaded";

    const QString bigAvatar = room->roomInfo()->avatar + "-sbig";
    QObject owner;
    QImage downloaded;
    ImageLoader::shared().load(bigAvatar, {60, 60}, &owner,
                               [&](const WebImage& image) { downloaded = image.frames.at(0).toImage(); });
    ASSERT_TRUE(waitUntil([&] { return !downloaded.isNull(); }));
    tap("关闭直播间");
    EXPECT_TRUE(Device::shared().nowPlaying()) << "the mini player plays on";

    Device::shared().setInBackground(true);
    ASSERT_TRUE(Device::shared().nowPlaying());
    const QImage artwork = Device::shared().nowPlaying()->artwork;
    EXPECT_NE(artwork, appIcon);
    EXPECT_GT(artwork.width(), downloaded.width()) << "the whole picture, not the one shrunk for a view";
    const QColor shown = downloaded.pixelColor(30, 30);
    const QColor published =
        artwork.scaled(downloaded.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(30, 30);
    EXPECT_LT(std::abs(shown.hue() - published.hue()) + std::abs(shown.value() - published.value()), 30)
        << "the anchor's avatar, not the icon";
}

TEST_F(PortraitRoomTest, ARefusedMoveOpensANewConnectionInTheNewRoom) {
    MPPlayController* room = enter(rooms({kPortraitRoom, kPortraitRoom + 1}));
    ASSERT_TRUE(joined());
    chat.refusesMoves = true;
    // Without a new identity nothing else would open a connection.
    server.hold("public/room.viewer");
    swipe(200);
    advance(1s);
    ASSERT_TRUE(waitUntil([this] { return chat.clientsIn(kPortraitRoom + 1) == 1; }));
    EXPECT_TRUE(joined());
    server.release("public/room.viewer");
    EXPECT_EQ(chat.clientsIn(kPortraitRoom), 0) << "the old socket was closed";
    EXPECT_EQ(room->roomInfo()->ID, QString::number(kPortraitRoom + 1));
}

TEST_F(PortraitRoomTest, TheOldRoomsLiveCommandBetweenRoomsPlaysNothing) {
    MPPlayController* room = enter(rooms({kPortraitRoom, kPortraitRoom + 1}));
    ASSERT_TRUE(joined());
    server.hold("static/v2.1/room/");
    swipe(200);
    chat.push(kPortraitRoom, {{"cmdid", "live"}, {"status", 4}});
    drain();
    EXPECT_FALSE(room->playback().liveModel());
    EXPECT_FALSE(room->player()->isVideoLoaded());
    server.release("static/v2.1/room/");
}

TEST_F(PortraitRoomTest, ALateReplyForTheRoomSwipedAwayFromGoesNowhere) {
    const QString first = "static/v2.1/room/" + QString::number(kPortraitRoom);
    server.hold(first);
    MPPlayController* room = enter(rooms({kPortraitRoom, kPortraitRoom + 1}));
    swipe(200);
    advance(1s);
    ASSERT_TRUE(waitUntil([room] { return room->roomInfo() != nullptr; }));
    server.release(first);
    drain();
    EXPECT_EQ(room->roomInfo()->ID, QString::number(kPortraitRoom + 1));
    EXPECT_EQ(CurrentRoom::shared().info()->ID, QString::number(kPortraitRoom + 1));
    EXPECT_TRUE(room->player()->player()->address().contains(QString::number(kPortraitRoom + 1)));
}

TEST_F(PortraitRoomTest, ARoomWithoutFireworksShowsNoneWhicheverReplyComesFirst) {
    for (const bool giftsFirst : {true, false}) {
        server.hold(giftsFirst ? "static/v2.1/room/" : "static/v2.1/gifts/");
        MPPlayController* room = enter(rooms({sandbox::kRoomWithoutFireworks}));
        drain();
        server.release(giftsFirst ? "static/v2.1/room/" : "static/v2.1/gifts/");
        drain();
        ASSERT_TRUE(room->roomInfo());
        EXPECT_TRUE(room->giftView()->fireworks().empty()) << giftsFirst;
        room->closedControllerWithSuspendShow(false);
        settle();
    }
}

TEST_F(PortraitRoomTest, APreloadLineThatDoesNotDecodeWaitsForTheRoomInformation) {
    server.hold("static/v2.1/room/");
    std::vector<RVRoomConfig> list = rooms({kPortraitRoom});
    list[0].line = "不是线路";
    MPPlayController* room = enter(std::move(list));
    drain();
    EXPECT_FALSE(room->player()->isVideoLoaded());
    EXPECT_FALSE(room->playback().liveModel());
    server.release("static/v2.1/room/");
    EXPECT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
}

TEST_F(PortraitRoomTest, TheSixthFailureInAVisitTellsTheAnchorIsAway) {
    MPPlayController* room = enter(rooms({kPortraitRoom}));
    ASSERT_TRUE(waitUntil([room] { return room->player()->isVideoLoaded(); }));
    for (int failure = 1; failure <= PortraitPlayback::kAutoPlayTries; ++failure) {
        emit room->player()->playerEvent(MPPlayer::PlaybackError);
        EXPECT_EQ(room->playback().autoPlayTryCount(), failure);
        EXPECT_FALSE(shows("主播暂时离开"));
    }
    emit room->player()->playerEvent(MPPlayer::PlaybackEnded);
    EXPECT_TRUE(shows("主播暂时离开\n请稍后重试"));
    EXPECT_EQ(room->player()->endNotice()->picture(), "player_anchor_away");
    chat.push(kPortraitRoom, {{"cmdid", "live"}, {"status", 0}});
    drain();
    EXPECT_TRUE(shows("主播不在家\n请选择其他直播"));
    EXPECT_EQ(room->player()->endNotice()->picture(), "player_anchor_away");
    chat.push(kPortraitRoom, {{"cmdid", "live"}, {"status", -1}});
    drain();
    settle();
    EXPECT_TRUE(shows("直播内容涉嫌违规\n主播正在整改中"));
    EXPECT_EQ(room->player()->endNotice()->picture(), "player_live_warn");
    capture("portrait-room-under-review");
}

TEST_F(PortraitRoomTest, ARoomWhoseInformationFailsShowsAPictureOfAStreamThatWouldNotLoad) {
    server.drop("static/v2.1/room/");
    MPPlayController* room = enter(rooms({kPortraitRoom}));
    drain();
    settle();
    EXPECT_TRUE(shows("加载失败\n请检查网络状态"));
    EXPECT_EQ(room->player()->endNotice()->picture(), "player_load_failed");
    capture("portrait-room-load-failed");
}

TEST_F(PortraitRoomTest, WithTheServersOutOfReachTheRoomSaysItCouldNotLoadNotThatTheAnchorLeft) {
    // As a list hands the room over, with the line it starts on before its information comes.
    const RVRoomConfig listed = RVRoomConfig::fromJson(world.itemJson(world.room(kPortraitRoom)));
    const auto endsInTheLoadFailure = [this](MPPlayController* room) {
        EXPECT_EQ(room->playback().autoPlayTryCount(), PortraitPlayback::kAutoPlayTries);
        EXPECT_TRUE(shows("加载失败\n请检查网络状态"));
        EXPECT_FALSE(shows("主播暂时离开"));
        EXPECT_EQ(room->player()->endNotice()->picture(), "player_load_failed");
        EXPECT_TRUE(allInSight<Spinner>().empty()) << "nothing is loading any more";
    };

    // The line is refused while the information is on its way, and the information then fails.
    server.hold("static/v2.1/room/");
    server.drop("static/v2.1/room/");
    RVRoomConfig unknownLine = listed;
    unknownLine.videoId = "0_live";
    MPPlayController* room = enter({unknownLine});
    ASSERT_TRUE(waitUntil([] { return shows("主播暂时离开\n请稍后重试"); }));
    server.release("static/v2.1/room/");
    drain();
    advance(2s);
    endsInTheLoadFailure(room);
    EXPECT_EQ(server.requests("static/v2.1/room/").size(), 1u);
    room->closedControllerWithSuspendShow(false);
    settle();

    // The servers are down: the information fails at once, and each of the line's restarts after it.
    server.stop();
    room = enter({listed});
    // The last restart's stream has failed too.
    ASSERT_TRUE(waitUntil([room] {
        return room->playback().autoPlayTryCount() == PortraitPlayback::kAutoPlayTries &&
               !room->player()->isVideoLoaded();
    }));
    drain();
    advance(2s);
    endsInTheLoadFailure(room);
    capture("portrait-room-servers-down");
}

TEST_F(PortraitRoomTest, OverMobileDataTheViewerChoosesBeforeAnythingPlays) {
    Device::shared().setNetwork(NetworkKind::Mobile);
    MPPlayController* room = enter(rooms({kPortraitRoom, kPortraitRoom + 1}));
    ASSERT_TRUE(shows("当前为移动网络，是否开启音频模式节省流量？"));
    EXPECT_FALSE(room->player()->isVideoLoaded());
    tap("音频模式");
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    EXPECT_TRUE(room->player()->player()->address().contains("only-audio=1"));
    settle();
    tap("打开画面");
    EXPECT_TRUE(shows("当前为移动网络")) << "the picture over mobile data is asked for again";
    tap("继续直播");
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    EXPECT_FALSE(room->player()->player()->address().contains("only-audio"));

    swipe(200);
    advance(1s);
    EXPECT_FALSE(shows("当前为移动网络")) << "the choice holds for the rooms swiped to";
    Device::shared().setNetwork(NetworkKind::WiFi);
    Device::shared().setNetwork(NetworkKind::Mobile);
    EXPECT_FALSE(shows("当前为移动网络"));
}

TEST_F(PortraitRoomTest, LeavingFromTheMobileDataQuestionStartsNoMiniPlayer) {
    Device::shared().setNetwork(NetworkKind::Mobile);
    enter(rooms({kPortraitRoom}));
    tap("退出直播");
    settle();
    EXPECT_FALSE(inSight<MPPlayController>());
    EXPECT_FALSE(RVSuspendWindow::shared().data());
}

TEST_F(PortraitRoomTest, AFollowThatFailsShowsTheRealStateAgain) {
    signIn();
    MPPlayController* room = enter(rooms({kPortraitRoom}));
    ASSERT_TRUE(joined());
    settle();
    Button* follow = room->anchorHeader()->focusBtn();
    ASSERT_TRUE(follow->isVisible());

    server.override("user/follow", sandbox::refused("关注太频繁了"));
    tap(follow);
    EXPECT_TRUE(shows("关注太频繁了"));
    settle();
    EXPECT_TRUE(follow->isVisible());
    tap("确定");

    server.drop("user/follow");
    tap(follow);
    settle();
    EXPECT_TRUE(follow->isVisible()) << "a transport failure too";

    server.restore("user/follow");
    tap(follow);
    drain();
    EXPECT_FALSE(follow->isVisible());
    EXPECT_TRUE(world.findAccount("demo")->follows.contains(kPortraitRoom));

    tap(room->anchorHeader()->findChild<WebImageView*>());
    auto* card = inSight<MPAnchorInfoController>();
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->followed());
    server.override("user/follow.unfollow", sandbox::refused("操作失败"));
    tap("已订阅");
    EXPECT_TRUE(shows("操作失败"));
    tap("确定");
    EXPECT_TRUE(card->followed()) << "the card too shows the real state";
    EXPECT_FALSE(follow->isVisible());
}

TEST_F(PortraitRoomTest, TheHeaderNarrowsOnFollowAndWidensBeforeItsButtonComesBack) {
    signIn();
    MPPlayController* room = enter(rooms({kPortraitRoom}));
    ASSERT_TRUE(joined());
    settle();
    MPAnchorHeader* header = room->anchorHeader();
    Button* follow = header->focusBtn();
    ASSERT_EQ(header->width(), 140);

    // Pressed and lifted without waiting for motion to end, to see the header on its way.
    const auto tapAndGoOn = [this](const QWidget* button) {
        pressAt(centerOf(button));
        lift();
        drain();
    };
    tapAndGoOn(follow);
    EXPECT_FALSE(follow->isVisible()) << "the button goes at once";
    advance(250ms);
    EXPECT_GT(header->width(), 102);
    EXPECT_LT(header->width(), 140);
    advance(300ms);
    EXPECT_EQ(header->width(), 102);
    EXPECT_EQ(inSight<MPVistorView>()->x(), header->x() + 102 + 5) << "the visitors follow the header's edge";

    tap(header->findChild<WebImageView*>());
    ASSERT_TRUE(inSight<MPAnchorInfoController>());
    tapAndGoOn(find("已订阅"));
    advance(250ms);
    EXPECT_FALSE(follow->isVisible()) << "the button waits for the header to have room for it";
    EXPECT_GT(header->width(), 102);
    advance(300ms);
    EXPECT_EQ(header->width(), 140);
    EXPECT_TRUE(follow->isVisible());
}

TEST_F(PortraitRoomTest, AFireworkOfThisRoomWaitsInTheTipAndBurstsOverTheVideo) {
    MPPlayController* room = enter(rooms({kPortraitRoom, kPortraitRoom + 1}));
    ASSERT_TRUE(joined());
    chat.push(kPortraitRoom, {{"cmdid", "firebro"},
                              {"uid", "7001"},
                              {"roomid", kPortraitRoom},
                              {"name", "追风少年"},
                              {"ownername", "苏苏爱唱歌"},
                              {"lefttime", 30},
                              {"pos", 1},
                              {"bp", 3}});
    ASSERT_TRUE(waitUntil([] { return shows("追风少年"); }));
    settle();
    const MPFireworkTip* tip = inSight<MPFireworkTip>();
    const MPGiftEffectView* giftRows = inSight<MPGiftEffectView>();
    ASSERT_TRUE(tip && giftRows);
    const auto topOf = [room](const QWidget* view) { return view->mapTo(room, QPoint()).y(); };
    const int tipTop = topOf(tip);
    EXPECT_LT(topOf(giftRows) + giftRows->height(), tipTop) << "the gift rows rise above the tip";
    tap(tip);
    settle();
    EXPECT_EQ(tip->width(), MPFireworkTip::kFoldedWidth) << "a tapped tip folds to its seconds";
    chat.push(kPortraitRoom, {{"cmdid", "Level.FwList"}, {"data", QJsonObject{{"uid", 7001}}}});
    ASSERT_TRUE(waitUntil([room] { return room->fireworkContainer()->playing() == 1; }));
    settle();
    EXPECT_GT(topOf(giftRows) + giftRows->height(), tipTop) << "and come down again once it goes";

    swipe(200);
    EXPECT_EQ(room->fireworkContainer()->playing(), 0u) << "the next room starts without them";
}

TEST_F(PortraitRoomTest, AFireworkFromThePanelCostsItsGoldCountsDownBurstsAndPaysTheViewer) {
    signIn();
    MPPlayController* room = enter(rooms({kPortraitRoom}));
    ASSERT_TRUE(joined());
    settle();
    const qint64 gold = world.findAccount("demo")->gold;
    lightGoldFirework();
    EXPECT_EQ(goldShown(), gold - 5000) << "taken at once";
    drain();
    EXPECT_EQ(world.findAccount("demo")->gold, gold - 5000);
    EXPECT_EQ(goldShown(), gold - 5000) << "and fetched again after the answer";
    tapAt({187, 100});
    settle();
    EXPECT_TRUE(shows("送的 黄金烟花（29s）"));
    EXPECT_TRUE(room->noticeStrip()->runningTexts().join("").contains("的直播间燃放了黄金烟花"));

    advance(30s);
    settle();
    EXPECT_EQ(room->fireworkContainer()->playing(), 1u);
    EXPECT_FALSE(shows("送的 黄金烟花"));
    EXPECT_TRUE(shows("燃放的黄金烟花中获得了300金币")) << "the only viewer wins";
    EXPECT_EQ(world.findAccount("demo")->gold, gold - 5000 + 300);
}

TEST_F(PortraitRoomTest, AFireworkTheServerRefusesShowsWhyAndFetchesTheRealGold) {
    signIn();
    enter(rooms({kPortraitRoom}));
    ASSERT_TRUE(joined());
    settle();
    // Spent elsewhere since the room loaded the wallet.
    world.findAccount("demo")->gold = 1000;
    lightGoldFirework();
    ASSERT_TRUE(waitUntil([] { return shows("金币不足"); }));
    EXPECT_TRUE(waitUntil([] { return goldShown() == 1000; }));
}

TEST_F(PortraitRoomTest, AFireworkRewardShowsItsCurrencyAndOneAtATime) {
    MPPlayController* room = enter(rooms({kPortraitRoom}));
    ASSERT_TRUE(joined());
    const auto reward = [this](qint64 coin, qint64 gold, const QString& user = "小鹿") {
        chat.push(
            kPortraitRoom,
            {{"cmdid", "Level.FwGet"},
             {"data", QJsonObject{{"uid", 9}, {"user", user}, {"coin", coin}, {"gold", gold}, {"bp", 3}}}});
        settle();
    };
    reward(0, 0);
    reward(0, 500, "");
    EXPECT_FALSE(inSight<RVFireworkRewardView>()) << "no amount, or nobody, shows nothing";
    reward(3, 500);
    EXPECT_TRUE(shows("燃放的黄金烟花中获得了3洛凡币"));
    reward(0, 500);
    EXPECT_FALSE(shows("获得了500金币")) << "dropped while the first is open";
    tap("好的");
    reward(0, 500);
    EXPECT_TRUE(shows("获得了500金币"));
    EXPECT_TRUE(room->isVisible());
}

TEST_F(PortraitRoomTest, NoticesRunOverTheVideoAndAnotherRoomsSuperGiftIsOnlyToldOf) {
    MPPlayController* room = enter(rooms({kPortraitRoom, kPortraitRoom + 1}));
    ASSERT_TRUE(joined());
    settle();
    const auto superGift = [this](int roomId) {
        chat.push(kPortraitRoom, {{"cmdid", "Gift.Use"},
                                  {"data", QJsonObject{{"pid", 6},
                                                       {"tid", 6},
                                                       {"uid", "7001"},
                                                       {"count", "1"},
                                                       {"name", "大宝剑"},
                                                       {"nickname", "追风少年"},
                                                       {"anchorname", "远方主播"},
                                                       {"roomid", roomId}}}});
        drain();
    };
    superGift(kPortraitRoom + 7);
    EXPECT_TRUE(room->giftNoticeStrip()->findChild<RVGiftBarrage*>()) << "the notice runs";
    EXPECT_EQ(linesOf(room, ChatLineKind::Gift), 0u) << "no line and no effect for another room";
    superGift(kPortraitRoom);
    EXPECT_EQ(linesOf(room, ChatLineKind::Gift), 1u);
    EXPECT_EQ(room->giftNoticeStrip()->waiting(), 1u) << "its notice waits for the strip";

    chat.push(kPortraitRoom, {{"cmdid", "sysmsg"}, {"content", "欢迎来到直播间，文明发言"}});
    chat.push(kPortraitRoom, {{"cmdid", "firebro"},
                              {"uid", "7002"},
                              {"roomid", kPortraitRoom + 7},
                              {"name", "小鹿"},
                              {"ownername", "远方主播"},
                              {"bp", 4}});
    drain();
    EXPECT_EQ(room->noticeStrip()->runningTexts(), QStringList{"欢迎来到直播间，文明发言"});
    EXPECT_EQ(room->noticeStrip()->waitingCount(), 1u) << "the other room's firework comes next";
    advance(RVNotiBrgCtnerView::kBetweenBanners);
    EXPECT_TRUE(room->noticeStrip()->runningTexts().contains("小鹿在远方主播的直播间燃放了白金烟花"));

    swipe(200);
    EXPECT_EQ(room->noticeStrip()->runningCount(), 0u) << "the next room starts with a clear strip";
}

TEST_F(PortraitRoomTest, TheChatGreetsOnceAVisitAndHidesTheViewersOwnMute) {
    signIn();
    MPPlayController* room = enter(rooms({kPortraitRoom}));
    ASSERT_TRUE(joined());
    drain();
    EXPECT_EQ(linesOf(room, ChatLineKind::SignIn), 1u);
    chat.push(kPortraitRoom, {{"cmdid", "loginresp"}, {"result", 0}, {"data", QJsonArray{QJsonObject{}}}});
    drain();
    EXPECT_EQ(linesOf(room, ChatLineKind::SignIn), 1u) << "a second sign-in in the same visit";

    const QString viewer = RVSession::shared().user().uid;
    chat.push(kPortraitRoom,
              {{"cmdid", "blockusernotify"}, {"blockuid", viewer.toLongLong()}, {"blockname", "我"}});
    chat.push(kPortraitRoom, {{"cmdid", "blockusernotify"}, {"blockuid", 7001}, {"blockname", "追风少年"}});
    drain();
    EXPECT_EQ(linesOf(room, ChatLineKind::BlockNotice), 1u) << "the others' mutes only";

    chat.push(
        kPortraitRoom,
        {{"cmdid", "chatmessage"}, {"toid", viewer.toLongLong()}, {"fromuid", 1}, {"content", "请注意发言"}});
    EXPECT_TRUE(waitUntil([room] { return linesOf(room, ChatLineKind::Chat) == 1; })) << "the line is listed";
    settle();
    EXPECT_TRUE(shows("管理员发来通知"));
}

TEST_F(PortraitRoomTest, AGiftHeldBackForTheCheckGoesAgainInItsRoomButNeverInTheNext) {
    signIn();
    MPPlayController* room = enter(rooms({kPortraitRoom, kPortraitRoom + 1}));
    ASSERT_TRUE(joined());
    settle();
    sandbox::Account& viewer = *world.findAccount("demo");
    const qint64 gold = viewer.gold;
    // Two of the 6600-gold gifts are more than the platform lets go unchecked.
    constexpr int kBoyfriend = 4;
    constexpr qint64 kCost = 2 * 6600;
    const auto holdBack = [this, room] {
        const size_t sent = chat.received.size();
        room->gifts().sendGiftIndex(kBoyfriend, 2);
        const bool written = waitUntil([&] { return chat.received.size() > sent; });
        drain();
        settle();
        return written && inSight<RVSafePayController>() != nullptr;
    };
    const auto passCheck = [this, &viewer](int roomId) {
        chat.push(roomId, {{"cmdid", "notebcheck"},
                           {"status", 2},
                           {"roomid", QString::number(roomId)},
                           {"uid", QString::number(viewer.uid)}});
        drain();
        settle();
        EXPECT_TRUE(shows("验证成功!"));
        tap("确定");
    };
    ASSERT_TRUE(holdBack());
    viewer.spendingVerified = true;
    RVSettings::shared().setAppBackPlay(false);
    Device::shared().setInBackground(true);
    Device::shared().setInBackground(false);
    advance(1s);
    ASSERT_TRUE(joined());
    passCheck(kPortraitRoom);
    EXPECT_TRUE(waitUntil([&] { return viewer.gold == gold - kCost; })) << "the viewer left to read the code";

    viewer.spendingVerified = false;
    ASSERT_TRUE(holdBack());
    viewer.spendingVerified = true;
    room->scrollToNext(true);
    advance(1s);
    ASSERT_TRUE(waitUntil([this] { return chat.clientsIn(kPortraitRoom + 1) == 1; }));
    passCheck(kPortraitRoom + 1);
    EXPECT_EQ(viewer.gold, gold - kCost) << "nothing of the first room goes to the next";

    // The chat client refuses a count of none, so that gift stays kept.
    room->gifts().sendGiftIndex(0, 0);
    ASSERT_TRUE(room->gifts().hasKeptGift());
    RVSession::shared().resetUserData();
    EXPECT_FALSE(room->gifts().hasKeptGift()) << "nor to another viewer";
}

TEST_F(PortraitRoomTest, TheFirstPictureIsTimedOnceFromTheRoomsLoad) {
    MPPlayController* room = enter(rooms({kPortraitRoom, kPortraitRoom + 1}));
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    ASSERT_TRUE(waitUntil([this] { return eventNames().contains("live_ijk_show_first_frame"); }));
    EXPECT_EQ(eventNames().count("live_ijk_prepare_time"), 1);
    emit room->player()->playerEvent(MPPlayer::BufferingBegan);
    advance(2s);
    emit room->player()->playerEvent(MPPlayer::BufferingEnded);
    EXPECT_EQ(eventNames().count("live_ijk_buffer_time"), 1);
    swipe(200);
    advance(1s);
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    drain();
    EXPECT_EQ(eventNames().count("live_ijk_show_first_frame"), 1) << "rooms swiped to are not measured";
}

TEST_F(PortraitRoomTest, ARenameFromTheBackpackSignsInToTheChatAgainUnderTheNewName) {
    signIn();
    MPPlayController* room = enter(rooms({kPortraitRoom}));
    ASSERT_TRUE(joined());
    AccountProfile::setNickname("新名字");
    room->giftView()->changeNameSeccessReConnect("新名字");
    EXPECT_TRUE(signsInAs("新名字"));
    EXPECT_TRUE(joined());
}

TEST_F(PortraitRoomTest, AFanSignsInFromTheAnchorCardOnceADay) {
    signIn();
    world.findAccount("demo")->follows.append(kPortraitRoom);
    MPPlayController* room = enter(rooms({kPortraitRoom}));
    ASSERT_TRUE(joined());
    chat.push(kPortraitRoom, {{"cmdid", "Level.Fans"}, {"level", "3"}});
    settle();
    const qint64 coins = world.findAccount("demo")->coin;
    const auto openCard = [this, room] {
        tap(room->anchorHeader()->findChild<WebImageView*>());
        return inSight<MPAnchorInfoController>();
    };
    MPAnchorInfoController* card = openCard();
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->fansSigned());
    tap("签到");
    ASSERT_TRUE(waitUntil([] { return shows("签到成功"); }));
    EXPECT_TRUE(shows("10洛凡币已发送"));
    EXPECT_EQ(world.findAccount("demo")->coin, coins + 10);
    advance(3s);
    card = openCard();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->fansSigned()) << "the room remembers it";
    card->backgroundTap();
    settle();

    // Signing in again reloads the room, which asks the server.
    signIn();
    ASSERT_TRUE(joined());
    chat.push(kPortraitRoom, {{"cmdid", "Level.Fans"}, {"level", "3"}});
    settle();
    card = openCard();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->fansSigned());
}

TEST_F(PortraitRoomTest, AGuardsEndDateOnTheAnchorCardOpensTheChooserOnItsLevelWithoutTheReviewFlag) {
    signIn();
    MPPlayController* room = enter(rooms({kPortraitRoom}));
    ASSERT_TRUE(joined());
    tap(room->anchorHeader()->findChild<WebImageView*>());
    ASSERT_TRUE(waitUntil([] { return shows("到期"); }));
    tap(find(" 将于2026-07-03到期"));
    settle();
    auto* chooser = inSight<RVGuardChooseView>();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->contentView()->currentIndex(), 3) << "伯爵";
    EXPECT_TRUE(shows("续费守护"));
}

TEST_F(PortraitRoomTest, TheRoomAsksForTheViewersGuardAndHandsItToTheRankPage) {
    signIn();
    server.forgetRequests();
    MPPlayController* room = enter(rooms({kPortraitRoom}));
    ASSERT_TRUE(waitUntil([room] { return room->roomInfo() != nullptr; }));
    settle();
    const std::vector<sandbox::Request> asked = server.requests("user/guard.status");
    ASSERT_EQ(asked.size(), 1u) << "with the room's other signed-in requests";
    EXPECT_EQ(asked.front().value("roomid"), QString::number(kPortraitRoom));

    tap(find("粉丝榜"));
    auto* rank = inSight<MPRankController>();
    ASSERT_TRUE(rank);
    EXPECT_EQ(rank->stack(), room->stack()) << "pushed onto the room's own stack";
    ASSERT_TRUE(rank->guardModel) << "given before the page asks for itself";
    EXPECT_EQ(rank->guardModel->level, 4) << "伯爵";
}

TEST_F(PortraitRoomTest, AViewerWithoutABoundPhoneIsOnlyToldWhyTheLineWaits) {
    signIn("newbie");
    enter(rooms({kPortraitRoom}));
    ASSERT_TRUE(joined());
    settle();
    tap("聊天");
    type("大家好");
    press(Qt::Key_Return);
    settle();
    ASSERT_TRUE(shows("绑定手机以后可以发送弹幕消息"));
    EXPECT_FALSE(shows("取消")) << "the portrait room offers no binding page";
    tap("确定");
    EXPECT_TRUE(inSight<MPPlayController>());
    EXPECT_FALSE(std::ranges::any_of(
        chat.received, [](const QJsonObject& command) { return command["cmdid"] == "chatmessage"; }));
}

TEST_F(PortraitRoomTest, AGuestsLineWaitsInTheFieldForTheSignIn) {
    MPPlayController* room = enter(rooms({kPortraitRoom}));
    ASSERT_TRUE(joined());
    settle();
    tap("聊天");
    type("大家好");
    press(Qt::Key_Return);
    settle();
    ASSERT_TRUE(shows("还未登录"));
    signIn();
    ASSERT_TRUE(joined());
    settle();
    EXPECT_EQ(inSight<MPPlayController>(), room);
    tap("聊天");
    press(Qt::Key_Return);
    const auto sent = [this] {
        return std::ranges::any_of(chat.received, [](const QJsonObject& command) {
            return command["cmdid"] == "chatmessage" && command["content"] == "大家好";
        });
    };
    EXPECT_TRUE(waitUntil(sent));
}

TEST_F(PortraitRoomTest, SignedInElsewhereTheRoomLetsTheChatGoUntilTheNextRoom) {
    MPPlayController* room = enter(rooms({kPortraitRoom, kPortraitRoom + 1}));
    ASSERT_TRUE(joined());
    chat.push(kPortraitRoom, {{"cmdid", "error"}, {"code", 59}});
    drain();
    advance(1min);
    EXPECT_EQ(chat.clientsIn(kPortraitRoom), 0) << "no reconnection from this room";
    swipe(200);
    advance(1s);
    EXPECT_TRUE(waitUntil([this] { return chat.clientsIn(kPortraitRoom + 1) == 1; }));
    EXPECT_EQ(room->index(), 1);
}

TEST_F(PortraitRoomTest, TheRoomsKeywordsRainOverIt) {
    MPPlayController* room = enter(rooms({kPortraitRoom}));
    ASSERT_TRUE(joined());
    ASSERT_TRUE(room->roomInfo());
    chat.push(kPortraitRoom,
              {{"cmdid", "chatmessage"}, {"fromuid", "800004"}, {"fromname", "小鱼"}, {"content", "红包"}});
    ASSERT_TRUE(waitUntil([room] { return linesOf(room, ChatLineKind::Chat) == 1; }));
    EXPECT_TRUE(room->keywordAnimateView()->isShowing());
}

TEST_F(PortraitRoomTest, TheKeywordRainFallsBelowTheSignInGate) {
    MPPlayController* room = enter(rooms({kPortraitRoom}));
    ASSERT_TRUE(joined());
    ASSERT_TRUE(room->roomInfo());
    tap("聊天");
    type("红包");
    press(Qt::Key_Return);
    settle();
    chat.push(kPortraitRoom,
              {{"cmdid", "chatmessage"}, {"fromuid", "800004"}, {"fromname", "小鱼"}, {"content", "红包"}});
    ASSERT_TRUE(waitUntil([room] { return room->keywordAnimateView()->isShowing(); }));
    advance(500ms);
    EXPECT_TRUE(coveredByPopup(room->keywordAnimateView()));
}

TEST_F(PortraitRoomTest, LeavingAsksForTheTasksAgain) {
    signIn();
    MPPlayController* room = enter(rooms({kPortraitRoom}));
    ASSERT_TRUE(waitUntil([room] { return room->roomInfo() != nullptr; }));
    settle();
    const size_t taskRequests = server.requests("user/task.get").size();
    tap(find("关闭直播间"));
    settle();
    EXPECT_FALSE(inSight<MPPlayController>());
    EXPECT_EQ(server.requests("user/task.get").size(), taskRequests + 2)
        << "the newcomer's and the day's tasks";
}

TEST_F(PortraitRoomTest, ClosingHandsTheStreamToTheMiniPlayerAndATapReopensTheSameRoom) {
    MPPlayController* room = enter(rooms({kPortraitRoom, kPortraitRoom + 1, kPortraitRoom + 2}), 1);
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    const MediaPlayer* stream = room->player()->player();
    tap(find("关闭直播间"));
    settle();
    EXPECT_FALSE(inSight<MPPlayController>());
    const RVSuspend* floating = RVSuspendWindow::shared().data();
    ASSERT_TRUE(floating);
    EXPECT_FALSE(floating->game);
    EXPECT_EQ(floating->roomIndex, 1);

    tap(RVSuspendWindow::shared().content());
    settle();
    EXPECT_TRUE(presentedAlone<MPPlayController>()) << "as a list page opens it";
    auto* reopened = inSight<MPPlayController>();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->index(), 1);
    EXPECT_EQ(reopened->player()->player(), stream) << "the stream goes on without a new start";
    EXPECT_FALSE(RVSuspendWindow::shared().data());
}

}  // namespace
}  // namespace rovane
