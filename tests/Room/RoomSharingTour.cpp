#include "App/State/CurrentRoom.h"
#include "App/State/RVAPIConfig.h"
#include "Media/MediaPlayer.h"
#include "MobileRoom/View/MPPlayController.h"
#include "Platform/Desktop/DesktopAccountKits.h"
#include "Platform/Device.h"
#include "Player/View/ControlBars.h"
#include "Player/View/VideoPlayer.h"
#include "Room/View/PlayController.h"
#include "Room/View/Portrait/MPReadingView.h"
#include "Room/View/RVScreenShootView.h"
#include "Support/ChatTest.h"
#include "Support/QRReader.h"
#include "Ui/Button.h"
#include "Web/View/RVShareSheet.h"

#include <QClipboard>
#include <QGuiApplication>

namespace rovane {
namespace {

using sandbox::kGameRoom;

/// Shares from the rooms, with the desktop's social kit standing in for the platforms.
class RoomSharingTour : public ChatTest {
protected:
    RoomSharingTour() {
        launch();
        signIn();
    }
    ~RoomSharingTour() override {
        quit();
        EXPECT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
    }

    PlayController* enterGameRoom() {
        auto* room = open<PlayController>(RVRoomConfig{.ID = QString::number(kGameRoom), .title = "房间"});
        EXPECT_TRUE(waitUntil(
            [] { return CurrentRoom::shared().info() && !CurrentRoom::shared().info()->code.isEmpty(); }));
        settle();
        return room;
    }

    /// The player's own share button, which shows once the player is tapped.
    void tapPlayerShare(PlayController* room) {
        EXPECT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
        if (!room->player()->liveControl()->areControlsShown())
            tap(room->player());
        for (Button* button : room->player()->findChildren<Button*>()) {
            if (button->accessibleName() == "分享" && button->isVisible())
                return tap(button);
        }
        ADD_FAILURE() << "no share button in sight";
    }

    static DesktopSocialKit& kit() { return static_cast<DesktopSocialKit&>(SocialKit::shared()); }

    size_t shareReports() const { return server.requests("actives/chance/send.share").size(); }

    static QString roomAddress() {
        return RVAPIConfig::shared().baseUrl() + "/" + QString::number(kGameRoom);
    }
};

TEST_F(RoomSharingTour, TheRoomsSheetCopiesTheAddressAndHandsASharedCardToTheSocialKit) {
    PlayController* room = enterGameRoom();
    tapPlayerShare(room);
    ASSERT_TRUE(shows("复制直播间地址"));
    EXPECT_TRUE(shows("举报"));
    EXPECT_TRUE(shows("新浪微博"));
    capture("room-share-sheet");

    tap("复制直播间地址");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), roomAddress());
    EXPECT_TRUE(shows("复制链接成功"));
    EXPECT_EQ(shareReports(), 0u) << "a copy is no share";

    advance(3s);
    tapPlayerShare(room);
    tap("微信好友");
    ASSERT_EQ(kit().handed().size(), 1u);
    const DesktopSocialKit::HandedShare& handed = kit().handed().back();
    EXPECT_EQ(handed.target, ShareTarget::WeChatFriends);
    EXPECT_EQ(handed.share.url, roomAddress());
    EXPECT_EQ(handed.share.text, CurrentRoom::shared().info()->nickname + "正在直播，快来围观");
    capture("room-share-kit");
    tap("分享成功");
    EXPECT_TRUE(shows("分享成功"));
    EXPECT_EQ(shareReports(), 1u);
    EXPECT_THAT(labelsOf("share_live"),
                testing::ElementsAre("游戏直播间分享界面-开始", "游戏直播间分享界面-复制成功",
                                     "游戏直播间分享界面-开始", "游戏直播间分享界面-分享成功"));
}

TEST_F(RoomSharingTour, AFailedOrCancelledShareFromTheFullScreenSheetShowsNoSuccess) {
    enterGameRoom();
    // The full-screen player's sheet.
    Device::shared().rotateTo(Orientation::Landscape);
    settle();
    std::vector<std::pair<ShareType, int>> heard;
    VideoShareSheet::showWithContent(
        RVShareContent(), [&heard](ShareType type, int state) { heard.emplace_back(type, state); });
    settle();
    EXPECT_TRUE(VideoShareSheet::isShow());
    EXPECT_TRUE(shows("复制链接"));
    capture("room-full-screen-share");
    tap("手机QQ");
    EXPECT_FALSE(VideoShareSheet::isShow());
    tap("分享失败");
    EXPECT_EQ(heard,
              (std::vector<std::pair<ShareType, int>>{{ShareType::QQFriends, 0}, {ShareType::QQFriends, 2}}));
}

TEST_F(RoomSharingTour, AScreenshotBringsUpTheCardWhoseCodeAndSharedPictureCarryTheRoomsAddress) {
    PlayController* room = enterGameRoom();
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    emit Device::shared().screenshotTaken();
    settle();
    RVScreenShootView* card = inSight<RVScreenShootView>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(shows("识别二维码\n打开直播间"));
    EXPECT_EQ(readQRCodes(card->qrImage()), QStringList{roomAddress()});
    capture("room-screenshot-card");

    tap("分享");
    tap("新浪微博");
    ASSERT_EQ(kit().handed().size(), 1u);
    const QImage shared = kit().handed().back().share.image;
    EXPECT_EQ(readQRCodes(shared), QStringList{roomAddress()})
        << "the picture shows the code, and nothing hides it";
    tap("分享成功");
    EXPECT_EQ(inSight<RVScreenShootView>(), nullptr);
    EXPECT_EQ(shareReports(), 1u);
    EXPECT_THAT(labelsOf("gamelive_screenshot_share"),
                testing::ElementsAre("screenshot", "screenshot_onshare", "screenshot_sharesuccess"));
}

TEST_F(RoomSharingTour, ACardClosedWithoutAShareStaysUntilClosedAndGoesOnARotation) {
    enterGameRoom();
    emit Device::shared().screenshotTaken();
    settle();
    ASSERT_TRUE(inSight<RVScreenShootView>());
    tap("分享");
    tap("取消");
    EXPECT_TRUE(inSight<RVScreenShootView>()) << "a sheet closed without a pick leaves the card";
    // Shown again while the sheet is still on its way out.
    tap("分享");
    RVShareSheet::current()->hide();
    RVShareSheet::showWithContent(RVShareContent(), {});
    settle();
    EXPECT_TRUE(shows("复制直播间地址")) << "a sheet that is going takes no new show";
    tap("取消");
    Device::shared().rotateTo(Orientation::Landscape);
    settle();
    EXPECT_EQ(inSight<RVScreenShootView>(), nullptr);
    EXPECT_EQ(shareReports(), 0u);
}

TEST_F(RoomSharingTour, AShareFromACardUnderALaterOneEndsTheCardItCameFrom) {
    enterGameRoom();
    emit Device::shared().screenshotTaken();
    emit Device::shared().screenshotTaken();
    settle();
    const std::vector<RVScreenShootView*> cards = allInSight<RVScreenShootView>();
    ASSERT_EQ(cards.size(), 2u) << "a second screenshot stacks a second card";
    cards.back()->onCancel();
    settle();
    ASSERT_EQ(allInSight<RVScreenShootView>(), std::vector{cards.front()});
    tap("分享");
    tap("复制直播间地址");
    settle();
    EXPECT_TRUE(allInSight<RVScreenShootView>().empty());
}

TEST_F(RoomSharingTour, ThePortraitRoomSharesItsOwnTexts) {
    // Its first-use guides were seen already.
    MPReadingView seen;
    open<MPPlayController>(
        std::vector<RVRoomConfig>{
            {.ID = QString::number(sandbox::kPortraitRoom), .title = "房间", .verscr = true}},
        0);
    ASSERT_TRUE(waitUntil(
        [] { return CurrentRoom::shared().info() && !CurrentRoom::shared().info()->code.isEmpty(); }));
    settle();
    tap("分享");
    tap("新浪微博");
    ASSERT_EQ(kit().handed().size(), 1u);
    EXPECT_TRUE(kit().handed().back().share.text.startsWith("丑的人都在睡觉，只有美的在看直播 "));
    tap("分享成功");
    EXPECT_THAT(labelsOf("share_live"),
                testing::ElementsAre("美拍直播间分享界面-开始", "美拍直播间分享界面-分享成功"));
}

}  // namespace
}  // namespace rovane
