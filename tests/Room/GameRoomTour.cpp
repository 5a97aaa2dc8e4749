#include "Account/Model/AccountProfile.h"
#include "Account/View/BindingPhonePages.h"
#include "Activity/View/RVGuardChooseView.h"
#include "App/State/RVSession.h"
#include "App/State/RVSettings.h"
#include "Chat/View/ChatListView.h"
#include "Chat/View/MPBarrageRender.h"
#include "Chat/View/RVKeyboardView.h"
#include "Chat/View/RVNotiBrgCtnerView.h"
#include "Chat/View/VideoInputView.h"
#include "Gift/Model/GiftCommands.h"
#include "Gift/View/FireworkExplosion.h"
#include "Gift/View/FireworkViews.h"
#include "Gift/View/MPGiftView.h"
#include "Gift/View/RVGiftBrgCtnView.h"
#include "Network/Barrage/BarrageTool.h"
#include "Pay/View/RVRechargeController.h"
#include "Pay/View/RVSafePayController.h"
#include "Platform/Device.h"
#include "Platform/UserDefaults.h"
#include "Player/Model/RVCdnTool.h"
#include "Player/View/ChatOnlyBar.h"
#include "Player/View/VideoPlayer.h"
#include "Room/Model/ChatColours.h"
#include "Room/Model/RoomTips.h"
#include "Room/View/GuideReadingView.h"
#include "Room/View/PlayController.h"
#include "Room/View/RVChangeRoomView.h"
#include "Room/View/RVPlayHeader.h"
#include "Room/View/RVSuspendWindow.h"
#include "Room/View/VARizoAnchorView.h"
#include "Support/ChatTest.h"
#include "Ui/Pictures.h"
#include "Ui/TextField.h"
#include "sandbox/LagSink.h"
#include "sandbox/routes/Routes.h"

#include <QPointer>
#include <QRegularExpression>

namespace rovane {
namespace {

using namespace std::chrono_literals;
using sandbox::kGameRoom;

constexpr auto kTileAnchor = "狙神老K";

/// The game room, entered from the home tab as a viewer does.
class GameRoomTour : public ChatTest {
protected:
    ~GameRoomTour() override {
        quit();
        EXPECT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
    }

    /// Opens the demo game room from its configuration, as a link does.
    PlayController* enter() {
        return open<PlayController>(RVRoomConfig{.ID = QString::number(kGameRoom), .title = "房间"});
    }

    /// Taps the tile of a game room on the home tab.
    PlayController* enterFromHome() {
        tap(kTileAnchor);
        settle();
        return inSight<PlayController>();
    }

    /// The same, and once its chat has signed in, taps the chat bar's gift button. Null when the room did not
    /// come or sign in to its chat.
    PlayController* enterAndTapTheGifts() {
        PlayController* room = enterFromHome();
        if (!room || !joined())
            return nullptr;
        settle();
        tap("礼物");
        settle();
        return room;
    }

    static bool playsFor(const VideoPlayer* player, int frames) {
        return waitUntil(
            [&] { return player->player() && player->player()->statistics().framesShown >= frames; });
    }

    static bool joined() {
        return waitUntil([] { return BarrageTool::shared().connectState() == BarrageState::SignedIn; });
    }

    /// The gift panel's balance line, which leads to the wallet.
    static View* giftPanelBalance() {
        for (View* view : allInSight<View>()) {
            if (view->spokenText().startsWith("金币 : "))
                return view;
        }
        return nullptr;
    }

    int anchorUid() const {
        for (const sandbox::Room& room : world.rooms) {
            if (room.nickname == kTileAnchor)
                return room.anchorUid;
        }
        return 0;
    }

    std::vector<lag::Kind> reportedKinds() const {
        std::vector<lag::Kind> kinds;
        for (const lag::ReportT& report : lagSink.reports)
            kinds.push_back(report.kind);
        return kinds;
    }

    bool reported(lag::Kind kind) const {
        const std::vector<lag::Kind> kinds = reportedKinds();
        return std::ranges::find(kinds, kind) != kinds.end();
    }

    sandbox::LagSink& lagSink = sandbox.part<sandbox::LagSink>();
};

TEST_F(GameRoomTour, TheListsLineGoesOnOnlyWhenTheRoomsInformationNamesTheSameStream) {
    launch();
    // The list's line asks for no quality of its own, so it opens the default one, "高清".
    for (const auto& [firstQuality, goesOn] : {std::pair{2, true}, std::pair{0, false}}) {
        sandbox::setFirstQuality(sandbox, firstQuality);
        server.hold("static/v2.1/room/");
        PlayController* room = enterFromHome();
        ASSERT_TRUE(room);
        const QPointer<MediaPlayer> listLine = room->player()->player();
        ASSERT_TRUE(listLine);
        server.release("static/v2.1/room/");
        ASSERT_TRUE(waitUntil([room] { return room->roomInfo() != nullptr; }));
        EXPECT_EQ(listLine && room->player()->player() == listLine, goesOn) << firstQuality;
        EXPECT_TRUE(playsFor(room->player(), 5)) << firstQuality;
        room->closedControllerWithSuspendShow(false);
        settle();
    }
}

TEST_F(GameRoomTour, ATileOpensARoomThatPlaysFromItsPreloadLineAndJoinsTheChat) {
    launch();
    signIn();
    server.hold("static/v2.1/room/");
    PlayController* room = enterFromHome();
    ASSERT_TRUE(room);
    EXPECT_EQ(room->roomConfig().ID, QString::number(world.roomOfAnchor(anchorUid()).id));
    ASSERT_TRUE(room->player()->player()) << "the preload line plays before the room information";
    EXPECT_FALSE(room->roomInfo());
    server.release("static/v2.1/room/");
    drain();
    ASSERT_TRUE(room->roomInfo());
    ASSERT_TRUE(playsFor(room->player(), 20));
    ASSERT_TRUE(joined());
    settle();
    EXPECT_TRUE(shows("聊天"));

    tap(room->findChild<TextField*>());
    type("主播好厉害");
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([] { return shows("主播好厉害"); }));
    settle();
    capture("room-chat");

    // The lag sink decodes what the room told it; a stall may come between the two.
    EXPECT_TRUE(waitUntil([&] { return reported(lag::Kind::OpenRoom) && reported(lag::Kind::LoadPlayer); }))
        << testing::PrintToString(reportedKinds());
}

TEST_F(GameRoomTour, TheListsLineThatGoesOnReportsItsLoadThoughItsPictureComesAfterTheInformation) {
    launch();
    // The stream answers only once the room's information has come, as it may on a slow network.
    server.hold(".flv");
    PlayController* room = enterFromHome();
    ASSERT_TRUE(room);
    const QPointer<MediaPlayer> listLine = room->player()->player();
    ASSERT_TRUE(listLine);
    ASSERT_TRUE(waitUntil([room] { return room->roomInfo() != nullptr; }));
    server.release(".flv");
    ASSERT_TRUE(playsFor(room->player(), 5));
    EXPECT_EQ(room->player()->player(), listLine) << "the room's information names the list's line";
    ASSERT_TRUE(waitUntil([&] { return reported(lag::Kind::LoadPlayer); }))
        << testing::PrintToString(reportedKinds());
    advance(1s);
    EXPECT_EQ(std::ranges::count(reportedKinds(), lag::Kind::LoadPlayer), 1) << "one address, one report";
}

TEST_F(GameRoomTour, TheTileThePlayerAndTheAnchorTabCountOneAudience) {
    launch();
    const auto tiled = std::ranges::find(world.rooms, QString(kTileAnchor), &sandbox::Room::nickname);
    ASSERT_NE(tiled, world.rooms.end());
    ASSERT_GE(tiled->online, 10'000) << "a crowd that the viewer's own visit leaves at one figure";
    const QString figure = QString::number(tiled->online / 10'000.0, 'f', 1) + "万";
    ASSERT_TRUE(shows(figure));
    PlayController* room = enterFromHome();
    ASSERT_TRUE(room && joined());
    const LiveControl* controls = room->player()->liveControl();
    EXPECT_TRUE(waitUntil([&] { return controls->usersText() == figure + "人在看"; }))
        << controls->usersText();
    tap("主播");
    const View* count = find(" " + figure);
    EXPECT_TRUE(count && room->anchorView()->isAncestorOf(count)) << "the card's count, after its icon";
}

TEST_F(GameRoomTour, AGuestSignsInAtTheGateAndThenChats) {
    launch();
    PlayController* room = enterFromHome();
    ASSERT_TRUE(room && joined());
    settle();
    tap(room->findChild<TextField*>());
    type("我来了");
    press(Qt::Key_Return);
    settle();
    ASSERT_TRUE(shows("登录以后可以发送弹幕消息"));
    capture("room-login-gate");
    QString pictureCode;
    sandbox.announce = [&pictureCode](const QString& line) {
        pictureCode = QRegularExpression("(\\d+)$").match(line).captured(1);
    };
    tap("登  录");
    settle();
    fill("请填写账号/手机号", "demo");
    fill("请输入密码", sandbox::kDemoPassword);
    tap("登 录");
    settle();
    if (shows("输入验证码")) {
        type(pictureCode);
        tap("确定");
    }
    advance(3s);
    settle();
    ASSERT_TRUE(RVSession::shared().isLogin()) << textsInSight().join(" | ").toStdString();
    EXPECT_EQ(inSight<PlayController>(), room) << "the room is back, for the signed-in viewer";
    ASSERT_TRUE(joined());
    EXPECT_EQ(BarrageTool::shared().signInValue().uid, RVSession::shared().user().uid);
    EXPECT_EQ(room->findChild<TextField*>()->text(), "我来了") << "the line waited for the sign-in";
    tap(room->findChild<TextField*>());
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([] { return shows("我来了"); }));
}

TEST_F(GameRoomTour, AGiftIsSentFromTheChatBarAndTheBalanceFalls) {
    launch();
    signIn();
    const qint64 gold = world.findAccount("demo")->gold;
    PlayController* room = enterAndTapTheGifts();
    ASSERT_TRUE(room && room->giftView()->isVisible());
    capture("room-gift-panel");
    tap("棒棒糖");
    tap("赠送");
    EXPECT_TRUE(shows("礼物已送达"));
    ASSERT_TRUE(waitUntil([&] { return world.findAccount("demo")->gold < gold; }));
    EXPECT_EQ(RVSession::shared().user().rich.gold.count, world.findAccount("demo")->gold)
        << "the balance shown falls as the server's did";
    settle();
}

TEST_F(GameRoomTour, AnOpenGiftPanelShowsTheMoneyOfWhoeverIsSignedIn) {
    launch();
    signIn();
    PlayController* room = enterAndTapTheGifts();
    ASSERT_TRUE(room && giftPanelBalance());

    // Another account signs in while the panel is open, as a registration from the room's prompt does.
    signIn("admin");
    settle();
    ASSERT_TRUE(giftPanelBalance());
    EXPECT_TRUE(giftPanelBalance()->spokenText().startsWith("金币 : 30000 "))
        << giftPanelBalance()->spokenText().toStdString();

    RVSession::shared().resetUserData();
    settle();
    EXPECT_FALSE(room->giftView()->isVisible()) << "a guest has no wallet to give from";
}

TEST_F(GameRoomTour, TheGiftPanelsBalanceAndAShortBalanceOpenTheWalletOfASignedInViewer) {
    launch();
    PlayController* room = enterAndTapTheGifts();
    ASSERT_TRUE(room);
    EXPECT_TRUE(shows("还未登录")) << "a guest has no wallet";
    EXPECT_FALSE(inSight<RVRechargeController>());
    tap("关闭");

    signIn();
    ASSERT_TRUE(joined());
    settle();
    ASSERT_EQ(inSight<PlayController>(), room);
    tap("礼物");
    settle();
    ASSERT_TRUE(giftPanelBalance()) << textsInSight().join(" | ").toStdString();
    tap(giftPanelBalance());
    settle();
    ASSERT_TRUE(inSight<RVRechargeController>());
    EXPECT_TRUE(shows("立即充值"));
    EXPECT_FALSE(room->giftView()->isVisible()) << "the panel made way for the wallet";
    tap("返回");
    settle();

    Wallet::takeBalances({.gold = {99}, .coin = RVSession::shared().user().rich.coin});
    tap("礼物");
    settle();
    tap("棒棒糖");
    tap("赠送");
    settle();
    ASSERT_TRUE(shows("金币不足"));
    // A second tap, meant for the same button, lands on the panel's mask as the panel goes.
    pressAt(centerOf(find("确定")));
    lift();
    drain();
    pressAt({187, 100});
    lift();
    settle();
    EXPECT_TRUE(inSight<RVRechargeController>());
    EXPECT_TRUE(std::ranges::none_of(chat.received, [](const QJsonObject& command) {
        return command["cmdid"] == "Gift.Use";
    })) << "nothing is sent on a short balance";
}

TEST_F(GameRoomTour, LandscapeFliesTheLinesAndTheQualityChanges) {
    launch();
    signIn();
    PlayController* room = enterFromHome();
    ASSERT_TRUE(room && playsFor(room->player(), 10));
    ASSERT_TRUE(joined());
    tap("全屏");
    settle();
    EXPECT_GT(room->player()->width(), room->player()->height());
    const int roomId = room->roomConfig().ID.toInt();
    const auto& lines = room->barrageView()->lines();
    const size_t before = lines.size();
    chat.push(roomId, {{"cmdid", "chatmessage"},
                       {"fromuid", "800003"},
                       {"fromname", "路过的风"},
                       {"content", "a&lt;b 才是真理"},
                       {"level", 8}});
    chat.push(roomId,
              {{"cmdid", "chatmessage"}, {"fromuid", "800004"}, {"fromname", "小鱼"}, {"content", "[大笑]"}});
    chat.push(
        roomId,
        {{"cmdid", "chatmessage"}, {"fromuid", "800005"}, {"fromname", "阿光"}, {"content", "冲冲冲[大笑]"}});
    ASSERT_TRUE(waitUntil([&] { return lines.size() >= before + 3; }));
    advance(500ms);
    EXPECT_EQ(room->chat().flying()->flyingCount(), 2U) << "a line of emoticons alone flies nothing";
    // Half way across, where the picture shows them best.
    advance(3s);
    capture("room-landscape");

    tap("高清");
    tap("标清");
    settle();
    ASSERT_TRUE(room->playback().liveModel());
    EXPECT_EQ(room->playback().liveModel()->selectedQuality, 3);
    ASSERT_TRUE(playsFor(room->player(), 5));
    tap(room->player());
    EXPECT_TRUE(shows("标清"));
    tap("退出全屏");
    EXPECT_EQ(room->player()->width(), Metrics::screenShortSide);
    EXPECT_TRUE(shows("聊天"));
}

TEST_F(GameRoomTour, ASuperGiftRunsItsBannerAcrossTheLandscapeVideo) {
    launch();
    signIn();
    PlayController* room = enterFromHome();
    ASSERT_TRUE(room && playsFor(room->player(), 10));
    ASSERT_TRUE(joined());
    tap("全屏");
    settle();
    chat.push(room->roomConfig().ID.toInt(), {{"cmdid", "Gift.Use"},
                                              {"data", QJsonObject{{"pid", 6},
                                                                   {"roomid", room->roomConfig().ID},
                                                                   {"nickname", "一掷千金的土豪"},
                                                                   {"anchorname", kTileAnchor},
                                                                   {"name", "超级火箭"},
                                                                   {"count", 1}}}});
    drain();
    advance(2s);
    const auto* banner = room->giftNoticeStrip()->findChild<RVGiftBarrage*>();
    ASSERT_TRUE(banner && banner->isVisible());
    EXPECT_TRUE(QRect(QPoint(), room->player()->size())
                    .intersects(QRect(banner->mapTo(room->player(), QPoint()), banner->size())))
        << "on the video, on its way across";
    capture("room-landscape-super-gift");
}

TEST_F(GameRoomTour, FollowingTurnsTheButtonIntoTheFansSignIn) {
    launch();
    signIn();
    PlayController* room = enterFromHome();
    ASSERT_TRUE(room);
    world.findAccount("demo")->follows.removeAll(room->roomConfig().ID.toInt());
    room->reloadPlayItem(room->roomConfig());
    ASSERT_TRUE(joined());
    settle();
    EXPECT_EQ(room->header()->followState(), RVPlayHeader::FollowState::NotFollowed);
    tap("主播");
    capture("room-anchor");
    tap(room->header()->signBtn());
    settle();
    const int roomId = room->roomConfig().ID.toInt();
    EXPECT_TRUE(world.findAccount("demo")->follows.contains(roomId));
    EXPECT_EQ(room->header()->followState(), RVPlayHeader::FollowState::Followed);
    ASSERT_TRUE(shows("您已订阅了主播"));
    capture("room-follow-prompt");
    tap("开启提醒");
    EXPECT_FALSE(shows("您已订阅了主播"));
    EXPECT_TRUE(world.findAccount("demo")->reminders.contains(roomId));
    EXPECT_TRUE(shows("主播开播时将会给您发"));
    settle();
    advance(3s);

    // Unfollowing offers nothing; following again when the reminder fails says why.
    tap("已订阅");
    EXPECT_FALSE(world.findAccount("demo")->follows.contains(roomId));
    EXPECT_FALSE(shows("您已订阅了主播"));
    advance(3s);
    server.override("user/subcribe_new", sandbox::refused("提醒开启失败"));
    tap("订阅");
    tap("开启提醒");
    EXPECT_TRUE(shows("提醒开启失败"));
    EXPECT_FALSE(shows("主播开播时将会给您发"));
}

TEST_F(GameRoomTour, AnAnchorWithoutRecordingsHasAnAnchorTabThatSaysSo) {
    world.roomOfAnchor(anchorUid()).recordings = 0;
    launch();
    PlayController* room = enterFromHome();
    ASSERT_TRUE(room);
    tap("主播");
    settle();
    EXPECT_TRUE(shows("暂无相关视频"));
    capture("room-anchor-empty");
}

TEST_F(GameRoomTour, TheAnchorTabListsEveryRecordingAndThenEndsWithoutAFooter) {
    world.roomOfAnchor(anchorUid()).recordings = 25;
    launch();
    PlayController* room = enterFromHome();
    ASSERT_TRUE(room);
    tap("主播");
    ASSERT_TRUE(waitUntil([&] { return !room->anchorView()->videos().empty(); }));
    for (int drags = 0; drags < 20 && countOf(room->anchorView()->videos()) < 25; ++drags)
        drag({200, 600}, {200, 200});
    drain();
    EXPECT_EQ(countOf(room->anchorView()->videos()), 25);
    drag({200, 600}, {200, 200});
    settle();
    capture("room-anchor-end");
}

TEST_F(GameRoomTour, TheSlotMachineSendsAnUntrustedViewerToProveTheBoundPhone) {
    world.findAccount("demo")->trusted = false;
    launch();
    signIn();
    PlayController* room = enterFromHome();
    ASSERT_TRUE(room && joined());
    settle();
    tap("更多");
    tap("老虎机");
    ASSERT_TRUE(shows("请验证您的绑定手机"));
    capture("room-slot-machine-verify-alert");
    tap("去验证");
    ASSERT_TRUE(shows("验证手机"));
    capture("room-slot-machine-verify-page");
}

TEST_F(GameRoomTour, ARecordingPlaysInTheRoomAndTheChatTabLeadsBackToLive) {
    launch();
    PlayController* room = enterFromHome();
    ASSERT_TRUE(room && playsFor(room->player(), 5));
    tap("主播");
    ASSERT_TRUE(waitUntil([&] { return !room->anchorView()->videos().empty(); }));
    settle();
    tap(find(room->anchorView()->videos().front().title));
    tap("确定");
    EXPECT_TRUE(room->playback().playsRecording());
    ASSERT_TRUE(playsFor(room->player(), 5));
    EXPECT_EQ(room->player()->currentStyle(), VideoPlayer::Style::Video);
    capture("room-recording");

    tap("聊天");
    EXPECT_TRUE(shows("返回观看直播？"));
    tap("确定");
    EXPECT_FALSE(room->playback().playsRecording());
    EXPECT_EQ(room->player()->currentStyle(), VideoPlayer::Style::Live);
    settle();
    // One question, answered once.
    EXPECT_FALSE(shows("返回观看直播？"));
    EXPECT_EQ(room->header()->tabs()->selectedIndex(), RoomLayout::ChatPage);
}

TEST_F(GameRoomTour, BackHandsTheStreamToTheMiniPlayerWhichReturnsWithoutANewConnection) {
    launch();
    PlayController* room = enterFromHome();
    ASSERT_TRUE(room && playsFor(room->player(), 10));
    const MediaPlayer* stream = room->player()->player();
    tap("返回");
    settle();
    EXPECT_FALSE(inSight<PlayController>());
    RVSupendContentView* mini = RVSuspendWindow::shared().content();
    ASSERT_TRUE(mini && mini->isVisible());
    EXPECT_EQ(mini->geometry().right() + 1, Metrics::screenShortSide - RVSupendContentView::kRightMargin);
    // The white rim shows around the picture.
    EXPECT_TRUE(shows("关闭小窗"));
    const QRect rim = mini->rect().adjusted(1, 1, -1, -1);
    EXPECT_EQ(RVSuspendWindow::shared().data()->playerView->geometry(), rim);
    capture("mini-player");

    // Dropped half outside the right edge, it springs back inside.
    const QPoint middle = centerOf(mini);
    drag(middle, middle + QPoint(120, -200));
    settle();
    EXPECT_EQ(mini->geometry().right() + 1, Metrics::screenShortSide - RVSupendContentView::kEdgeInset);

    drag(centerOf(mini), centerOf(mini) + QPoint(-90, -250));
    settle();
    ASSERT_TRUE(mini->isVisible());
    EXPECT_TRUE(shows("首页"));
    tap(mini);
    settle();
    PlayController* again = inSight<PlayController>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->player()->player(), stream) << "the same stream goes on";
    drain();
    EXPECT_EQ(again->player()->player(), stream) << "the room information does not restart it";
    EXPECT_FALSE(mini->isVisible());

    // A game tile shows no large avatar of the anchor, so the lock screen shows the app's icon.
    RVSettings::shared().setAppBackPlay(true);
    Device::shared().setInBackground(true);
    settle();
    ASSERT_TRUE(Device::shared().nowPlaying());
    EXPECT_EQ(
        Device::shared().nowPlaying()->artwork,
        Pictures::named("backicon-1024x1024", {NowPlaying::artworkSide, NowPlaying::artworkSide}).toImage());
    capture("lock-screen-app-icon");
}

TEST_F(GameRoomTour, TheSwitcherOpensAnotherRoomOfTheGameOrFromTheHistoryInPlace) {
    launch();
    signIn();
    PlayController* room = enterFromHome();
    ASSERT_TRUE(room && playsFor(room->player(), 5));
    const QString first = room->roomConfig().ID;
    tap("全屏");
    tap("推荐");
    settle();
    RVChangeRoomView* panel = room->changeRoomView();
    ASSERT_TRUE(panel && panel->isShowing());
    ASSERT_GE(panel->recommended().size(), 2U);
    capture("room-switcher");
    EXPECT_TRUE(groundIsSoftOver(panel, room->player()->playerView()));
    const RVRoomItem next = panel->recommended()[1];
    ASSERT_NE(next.ID, first);
    tap(find(next.title));
    settle();
    EXPECT_EQ(room->roomConfig().ID, next.ID);
    ASSERT_TRUE(room->roomInfo());
    EXPECT_EQ(room->roomInfo()->ID, next.ID);
    ASSERT_TRUE(playsFor(room->player(), 5));
    ASSERT_TRUE(joined());
    EXPECT_EQ(BarrageTool::shared().roomId(), next.ID);

    ASSERT_TRUE(panel->isShowing()) << "the room changed behind the panel";
    tap("观看历史");
    settle();
    capture("room-switcher-history");
    EXPECT_TRUE(shows("今天"));
    EXPECT_TRUE(shows("LIVE")) << "the rooms of the history that are live say so";
    tap(find(world.room(first.toInt()).title));
    settle();
    EXPECT_EQ(room->roomConfig().ID, first);
}

TEST_F(GameRoomTour, TheSwitchersListShowsItsOwnPictureWhenTheNetworkFails) {
    launch();
    PlayController* room = enterFromHome();
    ASSERT_TRUE(room && playsFor(room->player(), 5));
    server.drop("static/v2.1/game/live/");
    tap("全屏");
    tap("推荐");
    settle();
    EXPECT_TRUE(shows("网络错误"));
    const QList<ImageView*> pictures = room->changeRoomView()->findChildren<ImageView*>();
    EXPECT_TRUE(std::ranges::any_of(pictures, [](const ImageView* picture) {
        return picture->isVisible() && picture->picture() == "pop_net_error";
    })) << "the picture made for the dark panel";
    capture("room-switcher-network-error");
}

TEST_F(GameRoomTour, AGuestsSwitcherAsksForASignInInPlaceOfTheHistory) {
    launch();
    PlayController* room = enterFromHome();
    ASSERT_TRUE(room && playsFor(room->player(), 5));
    tap("全屏");
    tap("推荐");
    settle();
    tap("观看历史");
    settle();
    capture("room-switcher-guest");
    EXPECT_TRUE(shows("要登录才会显示观看历史哦！"));
    EXPECT_TRUE(server.requests("record.watch_list").empty()) << "a guest has no history to ask for";
    tap(find("登录"));
    settle();
    EXPECT_FALSE(room->changeRoomView()->isShowing());
    EXPECT_TRUE(shows("登录查看观看历史"));
}

TEST_F(GameRoomTour, TheRankPageShowsTheWeekAndAllTimeFansOnAPodium) {
    launch();
    PlayController* room = enterFromHome();
    ASSERT_TRUE(room);
    drain();
    tap("排行榜");
    settle();
    EXPECT_EQ(labelsOf("gamelive_fansrank"), QStringList{"守护"}) << "a load shows the guards";
    tap("周榜");
    settle();
    EXPECT_TRUE(shows("贡献 5.2万")) << "the first of the week";
    EXPECT_FALSE(shows("贡献 88.0万"));
    capture("room-rank-week");
    tap("总榜");
    settle();
    EXPECT_EQ(labelsOf("gamelive_fansrank"), QStringList({"守护", "粉丝周榜", "粉丝总榜"}));
    EXPECT_TRUE(shows("贡献 88.0万"));
    EXPECT_TRUE(shows("4")) << "the fourth place opens the rows";
    capture("room-rank-total");
}

TEST_F(GameRoomTour, UnderReviewAViewerBecomesAGuardFromTheRankPageAfterTheSmsCheck) {
    QString announced;
    sandbox.announce = [&announced](const QString& line) { announced = line.trimmed(); };
    world.isReviewed = true;
    world.findAccount("demo")->gold = 300'000;
    launch();
    signIn();
    PlayController* room = enterFromHome();
    ASSERT_TRUE(room);
    drain();
    tap("排行榜");
    settle();
    EXPECT_TRUE(shows("守护 (11)"));
    EXPECT_FALSE(find("升级  >")) << "the viewer guards another room, not this one";
    capture("guard-list");

    tap("成为TA的守护");
    settle();
    ASSERT_TRUE(inSight<RVGuardChooseView>());
    EXPECT_TRUE(shows("成为守护"));
    EXPECT_TRUE(shows("守护对象：")) << "the first page, 平民";
    EXPECT_TRUE(shows("应付金币 6000 金币"));
    tap("剑士");
    settle();
    EXPECT_TRUE(shows("萌萌哒凡娘表情放肆用"));
    tap("3个月");
    settle();
    EXPECT_TRUE(shows("应付金币 207000 金币"));
    EXPECT_TRUE(shows("可获得20700点全站等级经验"));
    capture("guard-pay-level2");

    tap("开通守护");
    ASSERT_TRUE(shows("确定花费207000金币开通  剑士守护"));
    capture("guard-pay-confirm");
    tap("确定");
    settle();
    EXPECT_EQ(world.findAccount("demo")->gold, 300'000) << "210: the phone is checked first";
    ASSERT_TRUE(inSight<RVSafePayController>());
    capture("guard-pay-sms-check");
    tap("获取验证码");
    settle();
    fill("六位数字", announced.section(' ', -1).section(':', -1));
    tap("提交");
    settle();
    EXPECT_TRUE(shows("验证成功"));
    advance(1s);
    settle();

    tap("开通守护");
    tap("确定");
    settle();
    ASSERT_TRUE(shows("开通成功"));
    EXPECT_TRUE(shows("剑士守护"));
    EXPECT_TRUE(shows("有效期至 2026-09-13")) << "three months of 30 days from noon on 15 June";
    EXPECT_EQ(world.findAccount("demo")->gold, 300'000 - 207'000);
    const sandbox::Request sent = server.requests("guard.purchase").back();
    EXPECT_EQ(sent.value("type"), "1");
    EXPECT_EQ(sent.value("level"), "2");
    EXPECT_EQ(sent.value("time"), "3");
    EXPECT_EQ(sent.value("cost"), "207000");
    capture("guard-pay-success");

    const size_t listLoads = server.requests("guardlist").size();
    tap("确  定");
    settle();
    EXPECT_FALSE(inSight<RVGuardChooseView>());
    EXPECT_EQ(server.requests("guardlist").size(), listLoads + 1) << "the list is loaded again";
    EXPECT_TRUE(shows("已开通剑士守护，将于2026-09-13到期"));
    EXPECT_TRUE(shows("守护 (12)"));
    EXPECT_FALSE(find("成为TA的守护"));
    capture("guard-list-own");
}

TEST_F(GameRoomTour, TheFirstRoomPointsOutItsRanksAndTheMorePanelTurnsToChatOnly) {
    launch();
    UserDefaults::shared().setValue(kRoomEntries.key, QString());
    signIn("admin");
    PlayController* room = enterFromHome();
    ASSERT_TRUE(room && playsFor(room->player(), 5));
    ASSERT_TRUE(inSight<GuideReadingView>());
    capture("room-first-entry-guide");
    tapAt({187, 500});
    EXPECT_FALSE(inSight<GuideReadingView>());

    ASSERT_TRUE(joined());
    tap("更多");
    EXPECT_TRUE(shows("禁言管理")) << "the demo manager may manage mutes";
    capture("room-more-panel");
    tap("聊天模式");
    EXPECT_EQ(room->player()->currentStyle(), VideoPlayer::Style::ChatOnly);
    EXPECT_TRUE(inSight<ChatOnlyBar>());
    EXPECT_TRUE(shows("视频已关闭，聊天不受影响")) << "the bar says why there is no picture";
    capture("room-chat-only");
    tap("返回直播");
    EXPECT_TRUE(playsFor(room->player(), 5));

    tap(room->findChild<TextField*>());
    type("/qzvk");
    press(Qt::Key_Return);
    advance(1s);
    settle();
    EXPECT_TRUE(shows("直播信息"));
    capture("room-live-info");
}

TEST_F(GameRoomTour, ALinkOpensItsRoom) {
    launch(QUrl("rovane://open?roomid=100"));
    settle();
    PlayController* room = inSight<PlayController>();
    ASSERT_TRUE(room);
    EXPECT_EQ(room->roomConfig().ID, "100");
    ASSERT_TRUE(playsFor(room->player(), 5));
    capture("room-from-link");
}

QStringList textsOf(const RVBarrageView& list) {
    QStringList texts;
    for (const RVMessage& line : list.lines())
        texts << line.text.trimmed();
    return texts;
}

TEST_F(GameRoomTour, TheChatTellsHowItConnectsGreetsTheViewerAndReportsTheLine) {
    launch();
    signIn();
    world.room(kGameRoom).managers.insert(world.findAccount("demo")->uid);
    PlayController* room = enter();
    ASSERT_TRUE(joined());
    settle();
    const ViewerStanding& standing = room->session().standing();
    const auto& lines = room->barrageView()->lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(
        textsOf(*room->barrageView()).mid(0, 3),
        QStringList(
            {"正在连接聊天服务...", "已成功连接弹幕服务",
             QString("亲爱的%1,欢迎来到%2的直播间").arg(standing.nickname, room->roomInfo()->nickname)}));
    for (size_t index : {0u, 1u})
        EXPECT_EQ(lines[index].row.color.name(), "#eb7a77");
    capture("room-chat-connected");

    const RVPlayLiveModel& play = *room->playback().liveModel();
    EXPECT_EQ(play.permisType, 10) << "the viewer manages this room";
    const auto report = std::ranges::find_if(
        chat.received, [](const QJsonObject& command) { return command["cmdid"] == "cdn"; });
    ASSERT_NE(report, chat.received.end()) << "the line is reported once signed in";
    EXPECT_EQ((*report)["swline"].toInt(), RVCdnTool::cdnIndexWithCdn(play.cdn()));
    EXPECT_EQ((*report)["swrate"].toInt(), play.selectedQuality);
}

TEST_F(GameRoomTour, ANoteFromTheChatAsksToBindAPhoneOrIsShownAsItIs) {
    launch();
    signIn();
    enter();
    ASSERT_TRUE(joined());
    chat.push(kGameRoom, {{"cmdid", "notepopup"}, {"type", 12}, {"c", "绑定手机后才能参与本次活动"}});
    drain();
    settle();
    ASSERT_TRUE(shows("绑定手机后才能参与本次活动"));
    capture("room-note-binding");
    tap("前往绑定");
    advance(1s);
    settle();
    EXPECT_TRUE(inSight<RVBindingPhoneViewController>());
    press(Qt::Key_Escape);
    settle();

    chat.push(kGameRoom, {{"cmdid", "notepopup"}, {"type", 3}, {"c", "活动已结束"}});
    drain();
    settle();
    EXPECT_TRUE(shows("提示"));
    EXPECT_TRUE(shows("活动已结束"));
    EXPECT_FALSE(find("前往绑定"));
    tap("确定");
    EXPECT_FALSE(shows("活动已结束"));
}

TEST_F(GameRoomTour, ATimedGiftIsToldInTheChatInOrangeUnlessNoneWasGiven) {
    launch();
    PlayController* room = enter();
    ASSERT_TRUE(joined());
    settle();
    const QJsonObject timedGift{
        {"cmdid", "timegiftbro"}, {"name", "小鹿"}, {"unit", "个"}, {"gname", "棒棒糖"}, {"cnt", 0}};
    const size_t before = room->barrageView()->lines().size();
    chat.push(kGameRoom, timedGift);
    QJsonObject given = timedGift;
    given["cnt"] = 5;
    chat.push(kGameRoom, given);
    given["cmdid"] = "timegiftend";
    chat.push(kGameRoom, given);
    // The list lays out what came at its next frame.
    settle();
    const auto& lines = room->barrageView()->lines();
    ASSERT_EQ(lines.size(), before + 1) << "only a broadcast that gave something is a line";
    EXPECT_EQ(lines.back().text, "小鹿送给主播5个棒棒糖");
    EXPECT_EQ(lines.back().row.color.name(), "#ff8000");
    capture("room-timed-gift");
}

TEST_F(GameRoomTour, AColourOfTheColourBarrageIsChosenOnlyOnceEarned) {
    launch();
    signIn();
    PlayController* room = enter();
    ASSERT_TRUE(joined());
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    tap("全屏");
    tap("发个弹幕吧");
    VideoInputView* input = room->player()->liveControl()->inputPopView();
    ASSERT_TRUE(input->isVisible());
    tap("颜色2");
    EXPECT_EQ(input->selectedIndex(), 0);
    EXPECT_TRUE(shows("需要发送20条弹幕")) << "what earns it";
    capture("room-colour-refused");
    for (int line = 0; line < 20; ++line)
        ChatColours::shared().countOwnLine();
    tap("颜色2");
    EXPECT_EQ(input->selectedIndex(), 1);
    tap("颜色7");
    EXPECT_EQ(input->selectedIndex(), 1) << "red is the managers'";
    EXPECT_TRUE(shows("只有房管/超管才能使用"));
}

TEST_F(GameRoomTour, AFireworkWaitsOverTheChatExplodesAndPaysAndTurnedGoesOffOverTheVideo) {
    launch();
    signIn();
    PlayController* room = enter();
    ASSERT_TRUE(joined());
    settle();
    ASSERT_TRUE(GiftCommands::lightFirework(BarrageTool::shared(), 3));
    drain();
    settle();
    EXPECT_TRUE(room->fireworkStrip()->isVisible());
    EXPECT_TRUE(shows("黄金烟花  将在 29s 后点燃"));
    const View* topLine = find(room->barrageView()->lines().front().text.trimmed());
    ASSERT_TRUE(topLine);
    EXPECT_GE(topLine->mapTo(&screen(), QPoint()).y(),
              room->fireworkStrip()->mapTo(&screen(), QPoint(0, room->fireworkStrip()->height())).y())
        << "the strip leaves the first line in sight";
    capture("room-firework-waiting");
    advance(30s);
    ASSERT_TRUE(inSight<RVFireworkView>()) << "over the chat list";
    EXPECT_EQ(inSight<RVFireworkView>()->parentWidget(), room->barrageView());
    advance(6s);
    settle();
    EXPECT_TRUE(shows("燃放的黄金烟花中获得了300金币"));
    capture("room-firework-reward");
    tap("好的");

    EXPECT_FALSE(shows("燃放的黄金烟花中获得了300金币"));
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    tap(room->player());
    tap("全屏");
    chat.push(kGameRoom, {{"cmdid", "firebro"},
                          {"uid", 9},
                          {"roomid", kGameRoom},
                          {"name", "阿光"},
                          {"ownername", "主播"},
                          {"lefttime", 40},
                          {"bp", 4}});
    drain();
    settle();
    EXPECT_EQ(room->noticeStrip()->runningCount() + room->noticeStrip()->waitingCount(), 1U);
    chat.push(kGameRoom, {{"cmdid", "Level.FwList"}, {"data", QJsonObject{{"uid", 9}}}});
    drain();
    RVFireworkView* explosion = inSight<RVFireworkView>();
    ASSERT_TRUE(explosion);
    EXPECT_EQ(explosion->parentWidget(), room->player()->gestureView());
}

}  // namespace
}  // namespace rovane
