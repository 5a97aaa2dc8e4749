#include "Media/MediaPlayer.h"
#include "MobileRoom/View/MPPlayController.h"
#include "Network/RVNetWorkManager.h"
#include "Platform/Device.h"
#include "Player/View/MPPlayer.h"
#include "Player/View/VideoPlayer.h"
#include "Room/View/PlayController.h"
#include "Room/View/Portrait/MPReadingView.h"
#include "Room/View/RoomVideoAds.h"
#include "Support/ChatTest.h"
#include "Ui/Button.h"
#include "Web/Model/VideoAd.h"
#include "Web/View/H5BaseController.h"
#include "Web/View/PopupWebController.h"
#include "sandbox/routes/Routes.h"

namespace rovane {
namespace {

using sandbox::kGameRoom;

/// The order waits up to this long before the room asks for its ad.
constexpr Duration kLongestWait = 4s;

/// Video ads that the chat server orders in the game room, played from the sandbox's ad tag.
class VideoAdTour : public ChatTest {
protected:
    VideoAdTour() { launch(); }
    ~VideoAdTour() override {
        quit();
        EXPECT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
    }

    PlayController* enterGameRoom() {
        auto* room = open<PlayController>(RVRoomConfig{.ID = QString::number(kGameRoom), .title = "房间"});
        EXPECT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
        return room;
    }

    /// Orders the ad, lets the room take the order up and waits for the tag's answer.
    void order(const QString& kind, int delay = 0, const QString& variant = "clip", int roomId = kGameRoom) {
        server.forgetRequests();
        sandbox::orderVideoAd(sandbox, roomId, kind, delay, variant);
        drain();
        advance(kLongestWait);
        EXPECT_TRUE(waitUntil([this] {
            return !server.requests("ads/tag").empty() && RVNetWorkManager::shared().requestsRunning() == 0;
        }));
    }

    static bool clipLoaded(PlayController* room) {
        const MediaPlayer* clip = room->videoAds().adContainer()->contentView()->player();
        return clip && clip->isPrepared();
    }

    template <class Room>
    static bool adPainted(Room* room) {
        const MediaPlayer* clip = room->videoAds().adContainer()->contentView()->player();
        return clip && clip->isPlaying() && !clip->currentFrame().isNull();
    }

    template <class Room>
    static bool showsAd(Room* room) {
        return room->videoAds().adContainer()->isVisible();
    }
};

TEST_F(VideoAdTour, ACountdownAdReplacesTheStreamAndTheStreamReturnsAfterIt) {
    PlayController* room = enterGameRoom();
    order("B", 8);
    const sandbox::Request tag = server.requests("ads/tag").back();
    EXPECT_EQ(tag.query.value("room"), QString::number(kGameRoom));
    EXPECT_EQ(tag.query.value("device"), "iphone");
    EXPECT_EQ(tag.query.value("kind"), "B");
    EXPECT_EQ(tag.query.value("ref"), QString("127.0.0.1/%1").arg(kGameRoom));

    ASSERT_TRUE(waitUntil([room] { return clipLoaded(room); }));
    settle();
    EXPECT_TRUE(shows("即将播放广告：8s"));
    EXPECT_FALSE(showsAd(room)) << "the countdown comes first";
    EXPECT_TRUE(room->player()->isPlaying());
    advance(3s);
    EXPECT_TRUE(shows("即将播放广告：5s"));
    capture("room-video-ad-countdown");

    advance(5s);
    EXPECT_FALSE(room->videoAds().adTimerBtn()->isVisible());
    EXPECT_TRUE(showsAd(room));
    EXPECT_TRUE(room->videoAds().isShowing());
    EXPECT_FALSE(room->player()->isPlaying()) << "the stream stops while the ad plays";
    EXPECT_TRUE(shows("点击可关闭此广告"));
    ASSERT_TRUE(waitUntil([room] { return adPainted(room); }));
    capture("room-video-ad");

    // The clip's few seconds run out by themselves.
    EXPECT_TRUE(waitUntil([room] { return !showsAd(room); }));
    EXPECT_FALSE(room->videoAds().isShowing());
    EXPECT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
}

TEST_F(VideoAdTour, AnAdThatEndsBadlyOrIsClosedGivesTheStreamBack) {
    PlayController* room = enterGameRoom();
    // A clip that never ends is ended once its time has long passed.
    order("A", 0, "endless");
    ASSERT_TRUE(waitUntil([room] { return showsAd(room); }));
    EXPECT_FALSE(shows("即将播放广告：15s")) << "only the countdown kind counts down";
    EXPECT_FALSE(room->player()->isPlaying());
    advance(sandbox::kVideoAdLength + VideoAd::kOverrun);
    EXPECT_FALSE(showsAd(room));
    EXPECT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));

    order("C");
    ASSERT_TRUE(waitUntil([room] { return showsAd(room); }));
    tap("点击可关闭此广告");
    EXPECT_FALSE(showsAd(room));
    EXPECT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
}

TEST_F(VideoAdTour, NoAdOrAnOrderTheRoomRefusesLeavesTheStreamPlaying) {
    PlayController* room = enterGameRoom();
    const struct {
        QString kind;
        QString variant;
        bool asks;
    } cases[] = {
        {"A", "missing", true}, {"A", "garbage", true}, {"A", "undecodable", true},
        {"D", "clip", false},   {"", "clip", false},    {"AC", "clip", false},
    };
    for (const auto& [kind, variant, asks] : cases) {
        server.forgetRequests();
        sandbox::orderVideoAd(sandbox, kGameRoom, kind, 0, variant);
        drain();
        advance(kLongestWait);
        if (asks) {
            EXPECT_TRUE(waitUntil([this] { return !server.requests("ads/tag").empty(); }));
            // The undecodable clip is loaded and given up.
            EXPECT_TRUE(waitUntil([room] {
                return RVNetWorkManager::shared().requestsRunning() == 0 &&
                       !room->videoAds().adContainer()->contentView()->player();
            }));
        }
        settle();
        EXPECT_EQ(server.requests("ads/tag").size(), asks ? 1u : 0u) << kind.toStdString();
        EXPECT_FALSE(showsAd(room)) << variant.toStdString();
        EXPECT_FALSE(room->videoAds().adTimerBtn()->isVisible()) << variant.toStdString();
        EXPECT_TRUE(room->player()->isPlaying()) << variant.toStdString();
    }
}

TEST_F(VideoAdTour, TheChatAloneTakesNoAdAndEndsOneThatPlays) {
    PlayController* room = enterGameRoom();
    order("A");
    ASSERT_TRUE(waitUntil([room] { return showsAd(room); }));
    server.forgetRequests();
    sandbox::orderVideoAd(sandbox, kGameRoom, "A");
    drain();
    advance(kLongestWait);
    settle();
    EXPECT_TRUE(server.requests("ads/tag").empty()) << "a second order while one plays";

    emit room->player()->videoPlayerChatBackLiveClick();
    settle();
    EXPECT_FALSE(showsAd(room));
    ASSERT_EQ(room->player()->currentStyle(), VideoPlayer::Style::ChatOnly);
    server.forgetRequests();
    sandbox::orderVideoAd(sandbox, kGameRoom, "A");
    drain();
    advance(kLongestWait);
    settle();
    EXPECT_TRUE(server.requests("ads/tag").empty());
}

TEST_F(VideoAdTour, TheInteractiveLayerOpensItsPagesInASheetAndItsOwnAdsHoldThePlayer) {
    EXPECT_FALSE(enterGameRoom()->videoAds().overlay()) << "the layer waits for its remote switch";
    sandbox.clientSettings["remoteConfig"] = QJsonObject{{"isInteractiveVideo", true}};
    restart();
    PlayController* room = enterGameRoom();
    ASSERT_TRUE(room->videoAds().overlay());
    EXPECT_EQ(room->videoAds().overlay()->size(), room->player()->size());
    const QString chip = "模拟·互动视频";
    tap(chip);
    ASSERT_TRUE(shows("桌面模拟 · 互动视频"));
    capture("room-interactive-video");
    tap("互动广告开始");
    EXPECT_TRUE(waitUntil([room] { return !room->player()->isPlaying(); }));
    tap(chip);
    tap("互动广告结束");
    EXPECT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));

    for (const auto& [choice, kind] :
         {std::pair{"打开红包页面", "red"}, {"打开链接", "link"}, {"打开图片链接", "picture"}}) {
        server.forgetRequests();
        tap(chip);
        tap(choice);
        settle();
        auto* sheet = inSight<PopupWebController>();
        ASSERT_TRUE(sheet) << choice;
        EXPECT_TRUE(waitUntil([this, kind] {
            const std::vector<sandbox::Request> pages = server.requests("act/popup.html");
            return !pages.empty() && pages.back().query.value("kind") == kind;
        })) << choice;
        press(Qt::Key_Escape);
        settle();
        EXPECT_FALSE(inSight<PopupWebController>()) << choice;
    }
}

TEST_F(VideoAdTour, ThePortraitRoomPresentsTheInteractiveLayersPagesOverTheWholeRoom) {
    sandbox.clientSettings["remoteConfig"] = QJsonObject{{"isInteractiveVideo", true}};
    restart();
    // Its first-use guides were seen already.
    MPReadingView guidesSeen;
    auto* room = open<MPPlayController>(
        std::vector<RVRoomConfig>{{.ID = QString::number(sandbox::kPortraitRoom), .title = "竖屏"}}, 0);
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    ASSERT_TRUE(room->videoAds().overlay());
    // A view over the portrait room's pages takes the chip's taps; the chip's own signal stands in.
    auto* chip = dynamic_cast<Button*>(find("模拟·互动视频"));
    ASSERT_TRUE(chip);
    emit chip->clicked();
    settle();
    tap("打开链接");
    EXPECT_FALSE(inSight<PopupWebController>());
    ASSERT_TRUE(presentedAlone<H5BaseController>()) << "over the room, not in a sheet";
    EXPECT_TRUE(shows("活动"));
    EXPECT_TRUE(waitUntil([this] { return !server.requests("act/popup.html").empty(); }));
    tap("返回");
    settle();
    EXPECT_FALSE(inSight<H5BaseController>());
    EXPECT_EQ(screen().topFullScreenPage()->innermostPage(), room);
}

TEST_F(VideoAdTour, ThePortraitRoomPlaysTwoKindsAndAnAdOnATurnedScreenTakesItWhole) {
    // A wide stream, so that the portrait room may turn.
    auto* room = open<MPPlayController>(
        std::vector<RVRoomConfig>{{.ID = QString::number(kGameRoom), .title = "房间"},
                                  {.ID = QString::number(sandbox::kPortraitRoom), .title = "竖屏"}},
        0);
    ASSERT_TRUE(
        waitUntil([room] { return room->player()->isPlaying() && room->player()->isLandscapeVideo(); }));
    server.forgetRequests();
    sandbox::orderVideoAd(sandbox, kGameRoom, "C");
    drain();
    advance(kLongestWait);
    settle();
    EXPECT_TRUE(server.requests("ads/tag").empty()) << "the portrait room plays kinds A and B only";

    // The clip that ends would end within its five seconds of the machine's time, which a loaded machine
    // spends before the turn; this one lasts until the ad's own time is over.
    order("A", 0, "endless");
    ASSERT_TRUE(waitUntil([room] { return showsAd(room); }));
    EXPECT_FALSE(room->player()->isPlaying());
    RVVideoAdContainer* container = room->videoAds().adContainer();
    // Upright, a band of the width's 16:9, 128 points down on a screen 320 across, and the room around it.
    const int side = room->width();
    EXPECT_EQ(container->geometry(), QRect(0, side * 128 / 320, side, qRound(side * 9 / 16.0)));
    EXPECT_TRUE(shows("关闭直播间"));
    EXPECT_FALSE(container->backBtn()->isVisible());
    ASSERT_TRUE(waitUntil([room] { return adPainted(room); }));
    capture("portrait-room-video-ad");

    Device::shared().rotateTo(Orientation::Landscape);
    settle();
    EXPECT_EQ(container->geometry(), room->rect());
    EXPECT_TRUE(container->isFull());
    EXPECT_TRUE(container->backBtn()->isVisible());
    capture("portrait-room-video-ad-landscape");
    tap(container->backBtn());
    EXPECT_EQ(Device::shared().orientation(), Orientation::Portrait);
    EXPECT_TRUE(showsAd(room)) << "going back turns the screen and leaves the ad running";
    EXPECT_FALSE(container->isFull());

    // A swipe ends the ad and leaves the old room's stream alone; the next room plays its own.
    room->scrollToNext(true);
    EXPECT_FALSE(showsAd(room));
    EXPECT_FALSE(room->player()->isPlaying());
    advance(MPPlayController::kLoadDelay);
    EXPECT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    EXPECT_EQ(room->roomConfig().ID, QString::number(sandbox::kPortraitRoom));
}

}  // namespace
}  // namespace rovane
