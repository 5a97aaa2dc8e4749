#include "App/State/CurrentRoom.h"
#include "Media/MediaPlayer.h"
#include "Platform/Desktop/DesktopCastingKit.h"
#include "Platform/Device.h"
#include "Player/Model/RVPlayLiveModel.h"
#include "Player/View/ControlBars.h"
#include "Player/View/VideoPlayer.h"
#include "Room/View/PlayController.h"
#include "Support/ChatTest.h"
#include "Ui/Button.h"

namespace rovane {
namespace {

/// Casts a game room to the desktop's pretend TV.
class RoomCastingTour : public ChatTest {
protected:
    RoomCastingTour() { launch(); }
    ~RoomCastingTour() override {
        quit();
        EXPECT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
    }

    PlayController* enterFullScreen() {
        auto* room =
            open<PlayController>(RVRoomConfig{.ID = QString::number(sandbox::kGameRoom), .title = "房间"});
        EXPECT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
        Device::shared().rotateTo(Orientation::Landscape);
        settle();
        return room;
    }

    void tapCast(PlayController* room) {
        if (!room->player()->liveControl()->areControlsShown())
            tap(room->player());
        for (Button* button : room->player()->findChildren<Button*>()) {
            if (button->accessibleName() == "投屏" && button->isVisible())
                return tap(button);
        }
        ADD_FAILURE() << "no cast button in sight";
    }

    static const DesktopCastingKit& kit() { return static_cast<DesktopCastingKit&>(CastingKit::shared()); }

    static bool inChatMode(PlayController* room) {
        return room->player()->currentStyle() == VideoPlayer::Style::ChatOnly;
    }
};

TEST_F(RoomCastingTour, ATvThatPlaysTheLiveStreamLeavesThePhoneWithTheChatUntilTheViewerGoesBack) {
    PlayController* room = enterFullScreen();
    const QString streamed = room->player()->player()->address();
    tapCast(room);
    ASSERT_TRUE(shows("投屏 · 找到 1 台电视"));
    capture("room-cast-receivers");
    ASSERT_EQ(kit().handed().size(), 1u);
    EXPECT_EQ(kit().handed().back().address, streamed);
    EXPECT_EQ(kit().handed().back().start, Duration::zero());

    tap(DesktopCastingKit::kReceiver);
    ASSERT_TRUE(shows("电视开始播放"));
    capture("room-cast-playback");
    EXPECT_FALSE(inChatMode(room)) << "a connection alone moves nothing to the TV";
    tap("电视开始播放");
    EXPECT_EQ(Device::shared().orientation(), Orientation::Portrait);
    EXPECT_TRUE(inChatMode(room));
    EXPECT_TRUE(waitUntil([room] { return !room->player()->isPlaying(); }));
    EXPECT_TRUE(shows("视频已关闭，聊天不受影响"));
    capture("room-cast-chat-only");

    tap("返回直播");
    EXPECT_FALSE(inChatMode(room));
    EXPECT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
}

TEST_F(RoomCastingTour, NoOutcomeButATvThatPlaysChangesTheRoom) {
    // The picks on the receiver list and then on the playback sheet; "取消" closes a sheet unpicked.
    const std::vector<std::vector<QString>> outcomes{{"取消"},
                                                     {"连接失败"},
                                                     {DesktopCastingKit::kReceiver, "播放失败"},
                                                     {DesktopCastingKit::kReceiver, "取消"}};
    PlayController* room = enterFullScreen();
    for (const std::vector<QString>& picks : outcomes) {
        tapCast(room);
        for (const QString& pick : picks)
            tap(pick);
        EXPECT_FALSE(inChatMode(room)) << picks.back().toStdString();
        EXPECT_EQ(Device::shared().orientation(), Orientation::Landscape) << picks.back().toStdString();
    }
}

TEST_F(RoomCastingTour, ATvThatStartsWhileTheRoomShowsOnlyTheChatKeepsThatMode) {
    PlayController* room = enterFullScreen();
    tapCast(room);
    tap(DesktopCastingKit::kReceiver);
    Device::shared().rotateTo(Orientation::Portrait);
    settle();
    emit room->player()->videoPlayerChatBackLiveClick();
    settle();
    ASSERT_TRUE(inChatMode(room));
    tap("电视开始播放");
    EXPECT_TRUE(inChatMode(room)) << "a second switch would bring the picture back";
}

}  // namespace
}  // namespace rovane
