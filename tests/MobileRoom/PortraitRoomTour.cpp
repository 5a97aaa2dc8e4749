#include "Gift/View/MPGiftView.h"
#include "Gift/View/MPLikeView.h"
#include "MobileRoom/View/MPPlayController.h"
#include "Player/View/MPPlayer.h"
#include "Room/View/Portrait/MPReadingView.h"
#include "Room/View/RVSuspendWindow.h"
#include "Support/ChatTest.h"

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
    tapAt({187, 100});
    settle();

    const QString first = room->roomConfig().ID;
    drag({187, 340}, {187, 100});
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
}

}  // namespace
}  // namespace rovane
