#include "App/State/RVSettings.h"
#include "Chat/View/MPBarrageRender.h"
#include "Common/View/WebImageView.h"
#include "Gift/View/FireworkExplosion.h"
#include "Gift/View/MPGiftView.h"
#include "Gift/View/MPLikeView.h"
#include "MobileRoom/View/MPPlayController.h"
#include "Player/View/MPPlayer.h"
#include "Room/View/Portrait/MPAnchorHeader.h"
#include "Room/View/Portrait/MPAnchorInfoController.h"
#include "Room/View/Portrait/MPRankController.h"
#include "Room/View/Portrait/MPReadingView.h"
#include "Room/View/RVSuspendWindow.h"
#include "Support/ChatTest.h"
#include "Ui/Pictures.h"

namespace rovane {
namespace {

using namespace std::chrono_literals;

class PortraitRoomTour : public ChatTest {
protected:
    ~PortraitRoomTour() override {
        quit();
        EXPECT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
    }

    static bool plays(MPPlayController* room) {
        return waitUntil([room] { return room->player()->isPlaying(); });
    }
};

TEST_F(PortraitRoomTour, AnUprightTileOpensTheRoomWhereTheViewerChatsLikesSwipesAndLeavesForTheMiniPlayer) {
    launch();
    signIn();
    tap("娱乐");
    tap("达人美拍");
    tap("苏苏爱唱歌");
    auto* room = inSight<MPPlayController>();
    ASSERT_TRUE(room);
    ASSERT_TRUE(plays(room));
    ASSERT_TRUE(waitUntil([] { return BarrageTool::shared().connectState() == BarrageState::SignedIn; }));
    settle();
    ASSERT_TRUE(inSight<MPReadingView>()) << "the guides of a first visit";
    capture("portrait-room-guide");
    while (inSight<MPReadingView>())
        tapAt({187, 333});
    capture("portrait-room");

    tap("聊天");
    type("晚上好");
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([] { return shows("晚上好"); }));
    tapAt({187, 250});
    EXPECT_EQ(room->likeView()->hit(), 1) << "a tap on the picture likes";
    capture("portrait-room-chat");

    tap("礼物");
    EXPECT_TRUE(room->giftView()->isVisible());
    capture("portrait-room-gifts");
    EXPECT_TRUE(groundIsSoftOver(room->giftView()->portraitView(), room->player()));
    const qint64 gold = world.findAccount("demo")->gold;
    tap("棒棒糖");
    tap("赠送");
    ASSERT_TRUE(waitUntil([&] { return world.findAccount("demo")->gold < gold; }));
    tapAt({187, 100});
    settle();
    capture("portrait-room-gift-sent");

    tap("礼物");
    tap("烟花");
    tap("黄金烟花");
    tap("燃放");
    capture("portrait-room-firework-confirm");
    tap("确定");
    tapAt({187, 100});
    settle();
    EXPECT_TRUE(shows("送的 黄金烟花（29s）"));
    capture("portrait-room-firework-waiting");
    advance(30s);
    advance(1s);
    capture("portrait-room-firework-reward");
    tap("好的");
    settle();

    tap(room->anchorHeader()->findChild<WebImageView*>());
    ASSERT_TRUE(inSight<MPAnchorInfoController>());
    capture("portrait-room-anchor-card");
    inSight<MPAnchorInfoController>()->backgroundTap();
    settle();
    tap("粉丝榜");
    ASSERT_TRUE(inSight<MPRankController>());
    capture("portrait-room-ranking");
    press(Qt::Key_Escape);
    settle();

    tap("更多");
    capture("portrait-room-more");
    tap("音频模式");
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    EXPECT_TRUE(room->player()->player()->address().contains("only-audio=1"));
    while (inSight<RVFireworkView>())
        advance(1s);
    settle();
    RVSuspendPlayer* container = room->player()->playerView();
    EXPECT_TRUE(container->audioView()->isVisible());
    EXPECT_NE(container->grab().toImage().pixelColor(4, 4), QColor(Qt::black))
        << "sound alone is not a black page";
    capture("portrait-room-audio");
    tap("打开画面");
    ASSERT_TRUE(plays(room));

    const QString first = room->roomConfig().ID;
    pressAt({187, 340});
    moveTo({187, 320});
    moveTo({187, 40});
    capture("portrait-room-swiping");
    release();
    server.hold("static/v2.1/room/");
    settle();
    capture("portrait-room-next-loading");
    server.release("static/v2.1/room/");
    advance(1s);
    EXPECT_NE(room->roomConfig().ID, first);
    ASSERT_TRUE(plays(room));
    settle();
    capture("portrait-room-next");

    const QString last = room->roomConfig().ID;
    tap("关闭直播间");
    ASSERT_TRUE(RVSuspendWindow::shared().data());
    capture("portrait-room-mini-player");
    tap(RVSuspendWindow::shared().content());
    settle();
    auto* resumed = inSight<MPPlayController>();
    ASSERT_TRUE(resumed);
    EXPECT_EQ(resumed->roomConfig().ID, last);
    EXPECT_TRUE(resumed->player()->isPlaying());

    // The home's tiles brought the anchors' large avatars, which the lock screen shows.
    RVSettings::shared().setAppBackPlay(true);
    Device::shared().setInBackground(true);
    settle();
    ASSERT_TRUE(Device::shared().nowPlaying());
    EXPECT_NE(
        Device::shared().nowPlaying()->artwork,
        Pictures::named("backicon-1024x1024", {NowPlaying::artworkSide, NowPlaying::artworkSide}).toImage());
    capture("portrait-room-lock-screen");
}

TEST_F(PortraitRoomTour, AWideStreamTurnsToFullScreenWithFlyingComments) {
    launch();
    signIn();
    MPReadingView seen;
    auto* room = open<MPPlayController>(
        std::vector<RVRoomConfig>{{.ID = QString::number(sandbox::kGameRoom), .title = "房间"}}, 0);
    ASSERT_TRUE(
        waitUntil([room] { return room->player()->isPlaying() && room->player()->isLandscapeVideo(); }));
    ASSERT_TRUE(waitUntil([] { return BarrageTool::shared().connectState() == BarrageState::SignedIn; }));
    tap("全屏");
    settle();
    for (const auto& [name, text] : {std::pair{"小鱼", "横屏看得清楚多了"}, {"阿光", "这波操作可以"}})
        chat.push(sandbox::kGameRoom, {{"cmdid", "chatmessage"},
                                       {"fromuid", "800004"},
                                       {"fromname", name},
                                       {"content", text},
                                       {"level", 8}});
    drain();
    advance(1500ms);
    EXPECT_EQ(room->renderer()->flyingCount(), 2U);
    capture("portrait-room-landscape");
    tap("退出全屏");
    settle();
    EXPECT_EQ(Device::shared().orientation(), Orientation::Portrait);
}

}  // namespace
}  // namespace rovane
