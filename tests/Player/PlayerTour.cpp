#include "Chat/View/VideoHotwrodView.h"
#include "Chat/View/VideoInputView.h"
#include "Network/ApiRequest.h"
#include "Platform/Device.h"
#include "Player/Model/RVPlayLiveModel.h"
#include "Player/Model/VideoPlayerTool.h"
#include "Player/View/MPPlayer.h"
#include "Player/View/PlayerNotice.h"
#include "Player/View/RVSuspendPlayer.h"
#include "Player/View/VideoPlayer.h"
#include "Support/AppTest.h"
#include "Support/StagePage.h"
#include "Ui/Switch.h"
#include "Ui/TextField.h"

#include <QSignalSpy>

namespace rovane {
namespace {

using namespace std::chrono_literals;

/// A room whose viewer is signed in and may choose any colour.
struct SignedInChat : LandscapeChatRules {
    bool videoInputShouldSelected(int) const override { return true; }
    bool videoPlayerUserLogined() const override { return true; }
};

/// The player on a page of its own: the rooms that will hold it are not built yet.
class PlayerTour : public AppTest {
protected:
    PlayerTour() {
        launch();
        stage = open<StagePage>();
        stage->setBackground(Colors::pageBackground);
    }
    ~PlayerTour() override {
        quit();
        EXPECT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
    }

    RVPlayLiveModel liveModelOf(int roomId) {
        const QObject owner;
        std::optional<RVPlayLiveModel> model;
        ApiRequest::get("static/v2.1/room/{}.json", {roomId})
            .send({
                .owner = &owner,
                .success = [&](const Json& reply) { model.emplace(RVRoomInfo::fromJson(reply["data"])); },
            });
        drain();
        return *model;
    }

    VideoPlayer* roomPlayer() {
        return stage->put<VideoPlayer>(
            {0, Metrics::statusBarHeight, Metrics::screenShortSide, Metrics::screenShortSide * 9 / 16});
    }

    /// Until the stream's pictures have been painted for a while.
    static bool playsFor(MediaPlayer* player, int frames) {
        return waitUntil([&] { return player && player->statistics().framesShown >= frames; });
    }

    StagePage* stage = nullptr;
};

TEST_F(PlayerTour, ALiveRoomPlaysAndSwitchesItsQuality) {
    const RVPlayLiveModel model = liveModelOf(sandbox::kGameRoom);
    VideoPlayer* player = roomPlayer();
    QSignalSpy loads(player, &VideoPlayer::videoPlayerLoadType);
    QSignalSpy chosen(player, &VideoPlayer::playerDidSelectedIndexPath);
    player->liveControl()->setTitleString(model.title());
    player->liveControl()->setUsersNum(12800);
    player->liveControl()->setQualityName(model.getQualityName());
    player->lineView()->setCdnsConfig(model.cdnsConfig());
    player->lineView()->setSelectedPath(model.selectedRoute, model.selectedQuality);
    player->setContentString(model.getPlayUrl());
    ASSERT_TRUE(playsFor(player->player(), 30));
    settle();
    ASSERT_GE(loads.count(), 2);
    EXPECT_EQ(loads[0][0].toInt(), VideoPlayer::Prepared);
    EXPECT_EQ(loads[1][0].toInt(), VideoPlayer::FirstFrame);
    EXPECT_TRUE(shows("1.3万人在看"));
    EXPECT_FALSE(shows("礼物")) << "only full screen has room for the gift button";
    capture("player-live");
    QSignalSpy shared(player, &VideoPlayer::videoPlayerShareClick);
    tap("分享");
    EXPECT_EQ(shared.count(), 1);

    tap("高清");
    capture("player-lines");
    tap("标清");
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0], (QVariantList{1, 3})) << "the second line's 标清 lies on top";

    advance(ControlBars::kShowing);
    EXPECT_FALSE(player->liveControl()->areControlsShown());
    tap(player);
    EXPECT_TRUE(player->liveControl()->areControlsShown());
}

TEST_F(PlayerTour, ThePlayerPaintsItsWholePlaceItselfBlackAroundThePicture) {
    // Taller than the stream, so that the picture leaves a band above and below it.
    auto* view = stage->put<RVSuspendPlayer>({0, 100, Metrics::screenShortSide, 400});
    // Nothing beneath it is painted: what it leaves out shows as the red it is drawn over.
    const auto painted = [view] {
        QImage picture(view->size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::red);
        view->render(&picture);
        return picture;
    };
    const QPoint middle = view->rect().center();
    const QPoint bands[] = {{20, 20}, {20, view->height() - 20}};
    EXPECT_EQ(painted().pixelColor(middle), Qt::black) << "before the first picture";

    view->setPlayer(std::make_unique<MediaPlayer>(liveModelOf(sandbox::kGameRoom).getPlayUrl()));
    view->player()->prepareToPlay();
    ASSERT_TRUE(playsFor(view->player(), 10));
    const QImage playing = painted();
    for (const QPoint band : bands)
        EXPECT_EQ(playing.pixelColor(band), Qt::black);
    EXPECT_NE(playing.pixelColor(middle), Qt::black) << "the picture";
    EXPECT_NE(playing.pixelColor(middle), Qt::red);
}

TEST_F(PlayerTour, FullScreenTurnsTheScreenAndTheLockKeepsTheControlsAway) {
    auto* player = stage->put<VideoPlayer>({});
    QSignalSpy full(player, &VideoPlayer::videoPlayerFullClick);
    QObject::connect(player, &VideoPlayer::videoPlayerFullClick, [player](bool fullScreen) {
        VideoPlayerTool::toFullScreen(fullScreen);
        player->liveControl()->setFullScreen(fullScreen);
    });
    const RVPlayLiveModel model = liveModelOf(sandbox::kGameRoom);
    player->liveControl()->setTitleString(model.title());
    player->liveControl()->setQualityName(model.getQualityName());
    player->setContentString(model.getPlayUrl());
    ASSERT_TRUE(playsFor(player->player(), 10));
    QSignalSpy turned(player, &VideoPlayer::videoPlayerStatusBarWillChange);
    tap("全屏");
    ASSERT_EQ(full.count(), 1);
    EXPECT_TRUE(full[0][0].toBool());
    EXPECT_GT(player->width(), player->height());
    EXPECT_EQ(turned, (QList<QVariantList>{{false}}));
    capture("player-landscape");

    QSignalSpy effects(player, &VideoPlayer::videoPlayerEffectClick);
    QSignalSpy shared(player, &VideoPlayer::videoPlayerFullShareClick);
    QSignalSpy gifts(player, &VideoPlayer::videoPlayerGiftClick);
    tap("屏蔽特效");
    tap("显示特效");
    EXPECT_EQ(effects, (QList<QVariantList>{{true}, {false}}));
    tap("分享");
    EXPECT_EQ(shared.count(), 1);
    tap("礼物");
    EXPECT_EQ(gifts.count(), 1);
    EXPECT_FALSE(player->liveControl()->areControlsShown()) << "the gift panel takes the screen";
    tap(player);

    QSignalSpy phrases(player, &VideoPlayer::videoPlayerHotText);
    tap("常用语");
    EXPECT_FALSE(player->liveControl()->areControlsShown());
    capture("player-hot-phrases");
    tap(VideoHotwrodView::phrases().first());
    EXPECT_EQ(phrases, (QList<QVariantList>{{VideoHotwrodView::phrases().first()}}));
    EXPECT_TRUE(player->liveControl()->areControlsShown());

    QSignalSpy sent(player, &VideoPlayer::videoPlayerSendText);
    tap("发个弹幕吧");
    type("好球");
    tap("发送");
    EXPECT_TRUE(sent.isEmpty()) << "nothing goes out while nobody says who is signed in";
    EXPECT_TRUE(player->liveControl()->inputPopView()->isHidden());
    const SignedInChat signedIn;
    player->setChatRules(&signedIn);
    tap(player);
    tap("发个弹幕吧");
    tap("发送");
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent[0][0].toString(), "好球") << "the text stays for the next try";
    EXPECT_TRUE(player->liveControl()->inputPopView()->textField()->text().isEmpty());
    tap(player);

    tap("锁定");
    EXPECT_TRUE(player->liveControl()->isLocked());
    EXPECT_FALSE(player->liveControl()->areControlsShown());
    capture("player-locked");
    tap("解锁");
    tap("退出全屏");
    EXPECT_LT(player->width(), player->height());
}

TEST_F(PlayerTour, TheSettingsChangeDecodingSizeAndBarrageAndPutThePlayerToSleep) {
    VideoPlayer* player = roomPlayer();
    QSignalSpy hard(player, &VideoPlayer::videoPlayerHardOpenClick);
    QSignalSpy asleep(player, &VideoPlayer::videoPlayerSleepTimeOn);
    QSignalSpy barrage(player, &VideoPlayer::barrageConfigChanged);
    player->setContentString(liveModelOf(sandbox::kGameRoom).getPlayUrl());
    ASSERT_TRUE(playsFor(player->player(), 10));
    tap("设置");
    capture("player-settings");
    EXPECT_TRUE(groundIsSoftOver(player->settingsView(), player->playerView()))
        << "the stream's title and clock stay out of the way of the labels";

    tap("硬解");
    EXPECT_EQ(hard.count(), 1);
    EXPECT_TRUE(hard[0][0].toBool());
    tap("铺满");
    EXPECT_EQ(player->player()->scalingMode(), ScalingMode::AspectFill);
    tap(inSight<Switch>());
    ASSERT_EQ(barrage.count(), 1);
    EXPECT_TRUE(barrage[0][0].value<RVBarrageConfig>().closed);

    tap("15分");
    advance(14min);
    EXPECT_TRUE(asleep.isEmpty());
    advance(1min);
    EXPECT_EQ(asleep.count(), 1);
}

TEST_F(PlayerTour, LoadPanelsOfferWhatTheViewerCanDo) {
    VideoPlayer* player = roomPlayer();
    QSignalSpy continued(player, &VideoPlayer::videoPlayerMobileContinueClick);
    QSignalSpy refreshed(player, &VideoPlayer::videoPlayerRefreshClick);
    player->showLoadConfig(VideoLoadConfig::getMobileNetConfig());
    settle();
    capture("player-mobile-network");
    tap("继续播放");
    EXPECT_EQ(continued.count(), 1);

    player->showLoadConfig(VideoLoadConfig::getLiveLoadErrorConfig());
    settle();
    capture("player-load-error");
    tap("刷新重试");
    EXPECT_EQ(refreshed.count(), 1);

    player->showLoadConfig(VideoLoadConfig::getAnchorLeaveConfig());
    settle();
    EXPECT_TRUE(shows("主播不在家,请选择其他直播"));
    capture("player-anchor-away");

    QSignalSpy loads(player, &VideoPlayer::videoPlayerLoadType);
    player->setContentString("file:///etc/hostname");
    ASSERT_EQ(loads.count(), 1);
    EXPECT_EQ(loads[0][0].toInt(), VideoPlayer::Failed);
}

TEST_F(PlayerTour, EachPanelShowsItsPictureOverItsWordsAndLeavesTheBarsInReach) {
    VideoPlayer* player = roomPlayer();
    QSignalSpy back(player, &VideoPlayer::videoPlayerBackClick);
    struct Case {
        VideoLoadConfig config;
        QString picture;
        QString text;
    };
    const Case cases[] = {
        {VideoLoadConfig::getLiveLoadErrorConfig(), "player_load_failed", "视频加载失败"},
        {VideoLoadConfig::getAnchorLeaveConfig(), "player_anchor_away", "主播不在家,请选择其他直播"},
        {VideoLoadConfig::getLiveWarnConfig(), "player_live_warn", "直播内容涉嫌违规,主播正在整改中"},
    };
    for (const Case& each : cases) {
        player->showLoadConfig(each.config);
        settle();
        const PlayerNotice* notice = player->loadPanel()->notice();
        EXPECT_EQ(notice->picture(), each.picture);
        EXPECT_TRUE(shows(each.text)) << each.text;
        const auto* picture = notice->findChild<ImageView*>();
        ASSERT_TRUE(picture);
        EXPECT_TRUE(picture->isVisible()) << each.text << ": the panel has room for its picture";
        EXPECT_FALSE(picture->frame().intersects(notice->findChild<Label*>()->frame())) << each.text;
        player->liveControl()->showControls();
        tap("返回");
    }
    capture("player-live-warn");
    EXPECT_EQ(back.count(), std::ssize(cases)) << "the back arrow works over every panel";
}

TEST_F(PlayerTour, ARecordingShowsItsTimeAndSeeks) {
    VideoPlayer* player = roomPlayer();
    player->setCurrentStyle(VideoPlayer::Style::Video);
    player->videoControl()->setTitleString("国服第一打野 · 昨晚的高光");
    player->videoControl()->setUsersNum(3521);
    player->setContentString(sandbox.server.baseUrl() + "/video/100_1.mp4");
    ASSERT_TRUE(playsFor(player->player(), 10));
    advance(1s);
    EXPECT_TRUE(shows("01:00"));
    capture("player-video");

    player->seekToPos(40);
    ASSERT_TRUE(waitUntil([&] { return player->getCurrentPlaybackTime() > 40; }));
    advance(1s);
    EXPECT_TRUE(shows("00:40"));
}

TEST_F(PlayerTour, ARecordingPlayedToItsEndPlaysAgainFromItsStart) {
    VideoPlayer* player = roomPlayer();
    player->setCurrentStyle(VideoPlayer::Style::Video);
    player->setContentString(sandbox.server.baseUrl() + "/video/100_1.mp4");
    QSignalSpy loads(player, &VideoPlayer::videoPlayerLoadType);
    ASSERT_TRUE(playsFor(player->player(), 10));
    player->seekToPos(59);
    ASSERT_TRUE(waitUntil([&] { return loads.contains({VideoPlayer::Finished}); }));
    player->videoControl()->showControls();
    EXPECT_TRUE(shows("播放"));

    tap("播放");
    EXPECT_TRUE(shows("暂停"));
    const int framesBefore = player->player()->statistics().framesShown;
    ASSERT_TRUE(playsFor(player->player(), framesBefore + 10));
    EXPECT_LT(player->getCurrentPlaybackTime(), 30);
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(PlayerTour, AStreamMovesToThePortraitPlayerWithoutStopping) {
    const RVPlayLiveModel model = liveModelOf(sandbox::kGameRoom);
    VideoPlayer* player = roomPlayer();
    player->setContentString(model.getPlayUrl());
    ASSERT_TRUE(playsFor(player->player(), 10));
    MediaPlayer* media = player->player();

    std::unique_ptr<RVSuspendPlayer> carried = player->handOverStream();
    EXPECT_EQ(player->player(), nullptr);
    EXPECT_FALSE(player->isVideoLoaded());
    player->dispose();
    auto* portrait = stage->put<MPPlayer>({}, std::move(carried));
    settle();
    EXPECT_EQ(portrait->player(), media);
    EXPECT_TRUE(portrait->isVideoLoaded());
    const int shown = media->statistics().framesShown;
    ASSERT_TRUE(playsFor(media, shown + 10));
    capture("player-portrait");

    QSignalSpy events(portrait, &MPPlayer::playerEvent);
    portrait->stop();
    EXPECT_FALSE(portrait->isVideoLoaded());
    EXPECT_EQ(events.last()[0].toInt(), MPPlayer::Stopped);
    portrait->showMessage("主播暂时离开\n请稍后重试");
    portrait->setLiveState(MPPlayer::LiveState::Away);
    settle();
    EXPECT_TRUE(shows("主播暂时离开\n请稍后重试")) << "the state keeps the room's own words";
    capture("player-portrait-away");
    portrait->setLiveState(MPPlayer::LiveState::Playing);
    settle();
    EXPECT_FALSE(shows("主播暂时离开\n请稍后重试"));

    QSignalSpy turned(portrait, &MPPlayer::playerOrientationWillChange);
    Device::shared().rotateTo(Orientation::Landscape);
    Device::shared().rotateTo(Orientation::Portrait);
    EXPECT_EQ(turned, (QList<QVariantList>{{false}, {true}}));
}

TEST_F(PlayerTour, APortraitStreamThatEndsClearsItsLoadedFlag) {
    server.override("ended.flv",
                    sandbox::Response{.body = QByteArray(200, 'x'), .contentType = "video/x-flv"});
    auto* portrait = stage->put<MPPlayer>({});
    QSignalSpy events(portrait, &MPPlayer::playerEvent);
    portrait->setPlayerContentString(server.baseUrl() + "/ended.flv");
    EXPECT_TRUE(portrait->isVideoLoaded());
    ASSERT_TRUE(waitUntil([&] { return !events.isEmpty(); }));
    EXPECT_EQ(events.last()[0].toInt(), MPPlayer::PlaybackError);
    EXPECT_FALSE(portrait->isVideoLoaded());

    // A room that goes away hears nothing more from its player.
    portrait->setPlayerContentString(server.baseUrl() + "/ended.flv");
    events.clear();
    portrait->shutDown();
    drain();
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(portrait->isVideoLoaded());
    EXPECT_EQ(portrait->player(), nullptr);
}

}  // namespace
}  // namespace rovane
