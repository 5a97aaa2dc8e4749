#include "App/State/RVGlobalObject.h"
#include "Chat/View/ChatListView.h"
#include "Gift/View/FireworkExplosion.h"
#include "MobileRoom/Model/MPRoomPaging.h"
#include "MobileRoom/View/MPContentView.h"
#include "MobileRoom/View/MPPlayController.h"
#include "MobileRoom/View/PortraitPlayback.h"
#include "Player/View/MPPlayer.h"
#include "Room/View/Portrait/MPAnchorHeader.h"
#include "Room/View/Portrait/MPReadingView.h"
#include "Room/View/RVSuspendWindow.h"
#include "Support/ChatTest.h"
#include "Ui/Button.h"

namespace rovane {
namespace {

using namespace std::chrono_literals;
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
    EXPECT_EQ(RVGlobalObject::shared().roomInfo->ID, QString::number(kPortraitRoom + 3));
    EXPECT_EQ(chat.connections.size(), connections) << "the connection moved with the viewer";
    EXPECT_EQ(chat.clientsIn(kPortraitRoom), 0);
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    EXPECT_EQ(MediaPlayer::runningEngines(), 1);
    EXPECT_TRUE(room->player()->player()->address().contains(QString::number(kPortraitRoom + 3)));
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

TEST_F(PortraitRoomTest, ADragTakenFromTheFingerSnapsBackAndLeavesTheNextDragFree) {
    RVGlobalObject::shared().setAppBackPlay(true);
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

TEST_F(PortraitRoomTest, TheSixthFailureInAVisitTellsTheAnchorIsAway) {
    MPPlayController* room = enter(rooms({kPortraitRoom}));
    ASSERT_TRUE(waitUntil([room] { return room->player()->isVideoLoaded(); }));
    for (int failure = 1; failure <= PortraitPlayback::kAutoPlayTries; ++failure) {
        emit room->player()->playerEvent(MPPlayer::PlaybackError);
        EXPECT_EQ(room->playback().autoPlayTryCount(), failure);
        EXPECT_FALSE(shows("主播暂时离开"));
    }
    emit room->player()->playerEvent(MPPlayer::PlaybackEnded);
    EXPECT_TRUE(shows("主播暂时离开"));
    chat.push(kPortraitRoom, {{"cmdid", "live"}, {"status", 0}});
    drain();
    EXPECT_TRUE(shows("主播不在家"));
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
    EXPECT_TRUE(follow->isVisible());
    tap("确定");

    server.drop("user/follow");
    tap(follow);
    drain();
    EXPECT_TRUE(follow->isVisible()) << "a transport failure too";

    server.restore("user/follow");
    tap(follow);
    drain();
    EXPECT_FALSE(follow->isVisible());
    EXPECT_TRUE(world.findAccount("demo")->follows.contains(kPortraitRoom));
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
    chat.push(kPortraitRoom, {{"cmdid", "Level.FwList"}, {"data", QJsonObject{{"uid", 7001}}}});
    ASSERT_TRUE(waitUntil([room] { return room->fireworkContainer()->playing() == 1; }));

    swipe(200);
    EXPECT_EQ(room->fireworkContainer()->playing(), 0u) << "the next room starts without them";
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
    auto* reopened = inSight<MPPlayController>();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->index(), 1);
    EXPECT_EQ(reopened->player()->player(), stream) << "the stream goes on without a new start";
    EXPECT_FALSE(RVSuspendWindow::shared().data());
}

}  // namespace
}  // namespace rovane
