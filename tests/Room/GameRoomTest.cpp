#include "Account/Model/AccountProfile.h"
#include "Account/Model/AccountRoutes.h"
#include "Account/View/BindingPhonePages.h"
#include "Account/View/LoginPopController.h"
#include "Activity/Model/LotteryChances.h"
#include "App/State/CurrentRoom.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "App/State/RVSettings.h"
#include "Chat/View/ChatListView.h"
#include "Chat/View/MPBarrageRender.h"
#include "Chat/View/RVBlockUserViewController.h"
#include "Chat/View/RVKeyboardView.h"
#include "Chat/View/RVKeywordAnimView.h"
#include "Chat/View/RVMoreView.h"
#include "Chat/View/RVNotiBrgCtnerView.h"
#include "Chat/View/VideoHotwrodView.h"
#include "Chat/View/VideoInputView.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Formats.h"
#include "Common/Model/Links.h"
#include "Common/Model/Router.h"
#include "Common/View/RVRereshAutoFooter.h"
#include "Gift/View/MPGiftEffectView.h"
#include "Gift/View/MPGiftView.h"
#include "Gift/View/RVAwardPopView.h"
#include "Gift/View/RVGiftBrgCtnView.h"
#include "Network/Barrage/BarrageTool.h"
#include "Partner/View/RVPresentView.h"
#include "Partner/View/RVSgsView.h"
#include "Pay/View/RVSafePayController.h"
#include "Platform/UserDefaults.h"
#include "Player/Model/RVCdnTool.h"
#include "Player/Model/RVPlayerSettings.h"
#include "Player/Model/VARizoRouteTool.h"
#include "Player/View/ControlBars.h"
#include "Player/View/VideoPlayer.h"
#include "Room/Model/RoomTips.h"
#include "Room/View/GuideReadingView.h"
#include "Room/View/PlayController.h"
#include "Room/View/RVChangeRoomView.h"
#include "Room/View/RVPlayHeader.h"
#include "Room/View/RVSuspendWindow.h"
#include "Room/View/RoomPartnerGame.h"
#include "Room/View/VARizoAnchorView.h"
#include "Support/ChatTest.h"
#include "Ui/Alert.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/ProgressOverlay.h"
#include "Ui/TextField.h"
#include "User/Model/RVUserLevelTool.h"
#include "Web/View/H5BaseController.h"

namespace rovane {
namespace {

using namespace std::chrono_literals;
using sandbox::kGameRoom;

/// Rooms opened straight from their configuration, as links and pushes open them.
class GameRoomTest : public ChatTest {
protected:
    GameRoomTest() { launch(); }
    ~GameRoomTest() override {
        quit();
        EXPECT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
    }

    PlayController* enter(int roomId) {
        return open<PlayController>(RVRoomConfig{.ID = QString::number(roomId), .title = "房间"});
    }

    /// Plays the room and leaves it for the mini player, which it returns; null when nothing floats.
    const RVSupendContentView* floatRoom(int roomId) {
        PlayController* room = enter(roomId);
        if (!waitUntil([room] { return room->player()->isPlaying(); }))
            return nullptr;
        press(Qt::Key_Escape);
        const RVSupendContentView* mini = RVSuspendWindow::shared().content();
        return mini && mini->isVisible() ? mini : nullptr;
    }

    static bool joined() {
        return waitUntil([] { return BarrageTool::shared().connectState() == BarrageState::SignedIn; });
    }

    static size_t linesOf(PlayController* room, ChatLineKind kind) {
        const std::deque<RVMessage>& lines = room->barrageView()->lines();
        return size_t(std::ranges::count(lines, kind, &RVMessage::type));
    }

    /// A second room that the demo viewer follows.
    int otherFollowedRoom() {
        const int other = world.rooms[1].id;
        world.findAccount("demo")->follows.append(other);
        return other;
    }
};

TEST_F(GameRoomTest, AChangeOfRoomDropsTheRepliesOfTheEarlierOne) {
    const int other = otherFollowedRoom();
    server.hold("static/v2.1/room/");
    PlayController* room = enter(kGameRoom);
    room->reloadPlayItem({.ID = QString::number(other)});
    server.release("static/v2.1/room/");
    drain();
    ASSERT_TRUE(room->roomInfo());
    EXPECT_EQ(room->roomInfo()->ID, QString::number(other));
    EXPECT_EQ(CurrentRoom::shared().config()->ID, QString::number(other));
}

TEST_F(GameRoomTest, AFanSignedInOneRoomMaySignInTheNextAfterAChangeInPlace) {
    signIn();
    const int other = otherFollowedRoom();
    world.findAccount("demo")->follows.append(kGameRoom);
    server.override("actives/signin/fans.status", sandbox::refused("今天已经签到过了"));
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(joined());
    settle();
    EXPECT_TRUE(room->header()->isSigned());
    ASSERT_EQ(room->header()->followState(), RVPlayHeader::FollowState::Followed);
    EXPECT_FALSE(room->header()->signBtn()->isEnabled());

    server.restore("actives/signin/fans.status");
    room->reloadPlayItem({.ID = QString::number(other)});
    ASSERT_TRUE(joined());
    settle();
    EXPECT_FALSE(room->header()->isSigned());
    EXPECT_TRUE(room->header()->signBtn()->isEnabled());
    EXPECT_TRUE(shows("签到"));
}

TEST_F(GameRoomTest, AFollowerWhoIsNoFanGetsTheRulesAndAFanSignsInOnce) {
    signIn();
    world.findAccount("demo")->follows.append(kGameRoom);
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(joined());
    settle();
    tap("签到");
    ASSERT_TRUE(shows("签到规则"));
    tap("成为粉丝");
    settle();
    EXPECT_FALSE(shows("签到规则"));
    EXPECT_TRUE(server.requests("fans.sign").empty());
    EXPECT_TRUE(room->giftView()->isVisible()) << "the gifts that make a fan";
    tapAt({187, 100});
    settle();
    EXPECT_FALSE(room->giftView()->isVisible());

    chat.push(kGameRoom, {{"cmdid", "Level.Fans"}, {"level", 3}});
    ASSERT_TRUE(waitUntil([room] { return room->session().standing().fansLevel == "3"; }));
    tap("签到");
    const ProgressOverlay* signedIn = room->findChild<ProgressOverlay*>();
    ASSERT_TRUE(signedIn) << "over the room";
    EXPECT_TRUE(shows("签到成功"));
    EXPECT_TRUE(shows("10洛凡币已发送")) << "a detail line of its own";
    EXPECT_TRUE(room->header()->isSigned());
    EXPECT_TRUE(shows("已签到"));
    advance(2s);
    EXPECT_FALSE(shows("签到成功"));
    advance(1s);
    room->reloadPlayItem(room->roomConfig());
    ASSERT_TRUE(joined());
    settle();
    EXPECT_TRUE(room->header()->isSigned()) << "the server remembers the sign-in of the day";
}

TEST_F(GameRoomTest, ClosingTheMiniPlayerTellsWhereToSwitchItOffOnlyTheFirstTime) {
    for (const bool first : {true, false}) {
        PlayController* room = enter(kGameRoom);
        ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
        press(Qt::Key_Escape);
        settle();
        ASSERT_TRUE(RVSuspendWindow::shared().data());
        EXPECT_EQ(RVSuspendWindow::shared().content()->loadType(), RVSupendContentView::LoadType::Playing)
            << "a stream closed before leaves no refresh button over this one";
        tap("关闭小窗");
        EXPECT_EQ(shows("小窗播放,可在我的设置中关闭"), first);
        EXPECT_FALSE(RVSuspendWindow::shared().data());
        if (const View* tip = find("小窗播放,可在我的设置中关闭")) {
            EXPECT_NEAR(centerOf(tip).y(), screen().height() / 2, 20) << "in the middle of the screen";
            advance(2500ms);
            EXPECT_TRUE(shows("小窗播放,可在我的设置中关闭")) << "for three seconds";
        }
        advance(4s);
    }
    RVSettings::shared().setSuspendClosed(true);
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    press(Qt::Key_Escape);
    settle();
    EXPECT_FALSE(RVSuspendWindow::shared().data()) << "the viewer switched the mini player off";
}

TEST_F(GameRoomTest, TheMiniPlayerStaysOnTheScreenWhenItsDragIsCutShort) {
    const RVSupendContentView* mini = floatRoom(kGameRoom);
    ASSERT_TRUE(mini);
    pressAt(centerOf(mini));
    for (int y = 560; y <= 760; y += 40)
        moveTo({250, y});
    press(Qt::Key_B, Qt::ControlModifier);
    release();
    press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_FALSE(Device::shared().isInBackground());
    EXPECT_TRUE(screen().rect().contains(mini->geometry())) << "at " << mini->y();
}

TEST_F(GameRoomTest, AnAlertLiesOverTheMiniPlayerWhereverItWasDragged) {
    const RVSupendContentView* mini = floatRoom(kGameRoom);
    ASSERT_TRUE(mini);
    drag(centerOf(mini), screen().rect().center());
    bool confirmed = false;
    CommonFunc::showConfirm("退出登录？", {}, &screen(), [&confirmed] { confirmed = true; });
    settle();
    tap("确定");
    EXPECT_TRUE(confirmed);
    EXPECT_TRUE(RVSuspendWindow::shared().data()) << "the tap was the alert's, not the mini player's";
}

TEST_F(GameRoomTest, ASignedInViewersRoomAsksForTheirGuardBesideItsGuardList) {
    world.findAccount("demo")->guards[kGameRoom] = {.level = 3,
                                                    .endTime = Clock::now().toSecsSinceEpoch() + 86'400};
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(waitUntil([room] { return room->roomInfo() != nullptr; }));
    drain();
    EXPECT_EQ(server.requests("user/guard.status").size(), 1U) << "a guest's guard list asks alone";
    EXPECT_FALSE(room->viewerGuard().guard());

    server.forgetRequests();
    signIn();
    drain();
    const std::vector<sandbox::Request> asked = server.requests("user/guard.status");
    ASSERT_EQ(asked.size(), 2U) << "the room, reloaded for the viewer, asks beside its guard list";
    for (const sandbox::Request& request : asked)
        EXPECT_EQ(request.value("roomid"), QString::number(kGameRoom));
    ASSERT_TRUE(room->viewerGuard().guard());
    EXPECT_EQ(room->viewerGuard().guard()->level, 3);
}

TEST_F(GameRoomTest, TheAnchorTabShowsOnlyTheListAskedForLast) {
    const int other = otherFollowedRoom();
    PlayController* room = enter(kGameRoom);
    tap("主播");
    ASSERT_TRUE(waitUntil([room] { return !room->anchorView()->videos().empty(); }));
    server.hold("static/v2.1/video/hot/");
    tap("热门推荐");
    room->reloadPlayItem({.ID = QString::number(other)});
    ASSERT_TRUE(waitUntil([room] { return !room->anchorView()->videos().empty(); }));
    server.release("static/v2.1/video/hot/");
    drain();
    const std::vector<RVVideoInfo>& videos = room->anchorView()->videos();
    ASSERT_EQ(countOf(videos), world.room(other).recordings);
    EXPECT_TRUE(videos.front().title.startsWith(world.room(other).title));
    EXPECT_TRUE(videos.front().title.endsWith("精彩回放 1")) << "the newest first, not the most played";
}

TEST_F(GameRoomTest, TheAnchorTabSaysSoWhenTheAnchorHasNoRecordings) {
    world.room(kGameRoom).recordings = 0;
    PlayController* room = enter(kGameRoom);
    tap("主播");
    drain();
    EXPECT_TRUE(shows("暂无相关视频"));
    EXPECT_FALSE(shows("最新视频")) << "a blank bar holds the tabs' place";
    EXPECT_FALSE(shows("没有更多了"));
    EXPECT_EQ(server.requests("static/v2.1/video/").size(), 1U) << "a total of none asks for no more";
    EXPECT_TRUE(room->anchorView()->videos().empty());
}

TEST_F(GameRoomTest, TheAnchorTabsRecordingsStandTwoAbreastFromEdgeToEdgeWithTheirPlaysAfterTheIcon) {
    PlayController* room = enter(kGameRoom);
    tap("主播");
    ASSERT_TRUE(waitUntil([room] { return countOf(room->anchorView()->videos()) >= 2; }));
    settle();
    const View* tab = room->anchorView();
    const std::vector<RVVideoInfo>& videos = room->anchorView()->videos();
    const View* left = find(videos[0].title);
    const View* right = find(videos[1].title);
    ASSERT_TRUE(left && right);
    const QRect leftFrame(left->mapTo(tab, QPoint()), left->size());
    const QRect rightFrame(right->mapTo(tab, QPoint()), right->size());
    EXPECT_EQ(leftFrame.left(), 0);
    EXPECT_EQ(rightFrame.left() - leftFrame.right() - 1, 1) << "one point between them";
    EXPECT_EQ(rightFrame.right() + 1, tab->width());
    EXPECT_EQ(leftFrame.top(), rightFrame.top());
    EXPECT_NEAR(left->height(), left->width() * 16 / 19.0, 1);

    const View* plays = find(getNumberFormat(videos[0].playCnt.toLongLong()));
    ASSERT_TRUE(plays && left->isAncestorOf(plays)) << "the count alone, with no words after it";
    const QList<ImageView*> icons = left->findChildren<ImageView*>();
    const auto icon = std::ranges::find(icons, QString("search_video_playnum"), &ImageView::picture);
    ASSERT_NE(icon, icons.end());
    const int gap = plays->x() - ((*icon)->x() + (*icon)->width());
    EXPECT_TRUE(gap >= 0 && gap <= 2) << "the icon just before the count, not " << gap << " points away";
}

TEST_F(GameRoomTest, TheAnchorTabAsksForMoreRecordingsUntilItHoldsTheirTotal) {
    struct Case {
        int recordings;
        std::vector<QString> pagesAskedFor;
    };
    PlayController* room = enter(kGameRoom);
    tap("主播");
    for (const Case& test : std::vector<Case>{{20, {"1"}}, {21, {"1", "2"}}}) {
        SCOPED_TRACE(test.recordings);
        world.room(kGameRoom).recordings = test.recordings;
        server.forgetRequests();
        room->reloadPlayItem(room->roomConfig());
        drain();
        ASSERT_FALSE(room->anchorView()->videos().empty());
        for (int drags = 0; drags < 20 && countOf(room->anchorView()->videos()) < test.recordings; ++drags)
            drag({200, 600}, {200, 200});
        drain();
        EXPECT_EQ(countOf(room->anchorView()->videos()), test.recordings);
        std::vector<QString> pages;
        for (const sandbox::Request& request : server.requests("static/v2.1/video/new/"))
            pages.push_back(request.path.section('/', -1).section('.', 0, 0));
        EXPECT_EQ(pages, test.pagesAskedFor);
    }
}

TEST_F(GameRoomTest, TheAnchorTabAsksAgainForAPageThatFailedAndListsEveryRecording) {
    world.room(kGameRoom).recordings = 45;
    PlayController* room = enter(kGameRoom);
    tap("主播");
    for (const auto& [why, failure] : {std::pair{"a refusal", sandbox::refused("服务器繁忙")},
                                       std::pair{"a lost reply", sandbox::Response{.broken = true}}}) {
        SCOPED_TRACE(why);
        room->reloadPlayItem(room->roomConfig());
        drain();
        ASSERT_EQ(countOf(room->anchorView()->videos()), 20);
        server.forgetRequests();
        server.override("static/v2.1/video/new/", failure);
        for (int drags = 0; drags < 10 && server.requests("static/v2.1/video/new/").empty(); ++drags)
            drag({200, 600}, {200, 200});
        drain();
        ASSERT_EQ(server.requests("static/v2.1/video/new/").size(), 1U) << "the second page was asked for";
        server.restore("static/v2.1/video/new/");
        for (int drags = 0; drags < 30 && countOf(room->anchorView()->videos()) < 45; ++drags)
            drag({200, 600}, {200, 200});
        drain();
        EXPECT_EQ(countOf(room->anchorView()->videos()), 45)
            << "none of the failed page's recordings is lost";
        std::vector<QString> pages;
        for (const sandbox::Request& request : server.requests("static/v2.1/video/new/"))
            pages.push_back(request.path.section('/', -1).section('.', 0, 0));
        EXPECT_EQ(pages, (std::vector<QString>{"2", "2", "3"}));
    }
}

TEST_F(GameRoomTest, TheAnchorTabReordersOnlyAListLongEnoughToChange) {
    struct Case {
        int recordings;
        bool reorders;
    };
    PlayController* room = enter(kGameRoom);
    tap("主播");
    for (const Case& test : std::vector<Case>{{4, false}, {5, true}}) {
        SCOPED_TRACE(test.recordings);
        world.room(kGameRoom).recordings = test.recordings;
        room->reloadPlayItem(room->roomConfig());
        settle();
        ASSERT_FALSE(room->anchorView()->videos().empty());
        server.forgetRequests();
        tap("最新视频");
        tap("热门推荐");
        drain();
        EXPECT_EQ(server.requests("static/v2.1/video/hot/").size(), test.reorders ? 1U : 0U);
        EXPECT_EQ(server.requests("static/v2.1/video/new/").size(), 0U) << "the tab already shown";
        const QString first = test.reorders ? QString("精彩回放 %1").arg(test.recordings) : "精彩回放 1";
        EXPECT_TRUE(room->anchorView()->videos().front().title.endsWith(first));
    }
}

TEST_F(GameRoomTest, TheAnchorCardScrollsAwayWhileTheTabsStayAtTheTopWithALineUnder) {
    world.room(kGameRoom).recordings = 45;
    PlayController* room = enter(kGameRoom);
    tap("主播");
    ASSERT_TRUE(waitUntil([room] { return !room->anchorView()->videos().empty(); }));
    settle();
    VARizoAnchorView* tab = room->anchorView();
    const auto* card = inSight<AnchorHeaderView>();
    const auto* tabs = inSight<AnchorSectionHeader>();
    ASSERT_TRUE(card && tabs);
    const auto topOf = [tab](const QWidget* view) { return view->mapTo(tab, QPoint()).y(); };
    const auto lineUnderTabs = [tabs] {
        return colorAt(tabs->mapTo(&screen(), QPoint(10, tabs->height() - 1))) == Colors::separator;
    };
    EXPECT_EQ(topOf(card), 0);
    EXPECT_EQ(topOf(tabs), 90) << "under the card";
    EXPECT_FALSE(lineUnderTabs());

    drag({200, 600}, {200, 450});
    settle();
    EXPECT_LT(topOf(card), -90) << "the card has scrolled away";
    EXPECT_EQ(topOf(tabs), 0);
    EXPECT_TRUE(lineUnderTabs());
    tap("热门推荐");
    drain();
    EXPECT_EQ(server.requests("static/v2.1/video/hot/").size(), 1U);

    tap("主播");
    EXPECT_EQ(topOf(card), 0) << "choosing the tab shows the card again";
    EXPECT_EQ(topOf(tabs), 90);
}

TEST_F(GameRoomTest, TheAnchorTabsFooterGoesOnceAllRecordingsAreListedAndAPullReloadsNothing) {
    world.room(kGameRoom).recordings = 45;
    PlayController* room = enter(kGameRoom);
    tap("主播");
    ASSERT_TRUE(waitUntil([room] { return !room->anchorView()->videos().empty(); }));
    const RVRereshAutoFooter* footer = nullptr;
    for (const QWidget* child : room->anchorView()->findChildren<QWidget*>())
        footer = footer ? footer : dynamic_cast<const RVRereshAutoFooter*>(child);
    ASSERT_TRUE(footer);
    EXPECT_TRUE(footer->isVisible()) << "more to come";
    for (int drags = 0; drags < 30 && countOf(room->anchorView()->videos()) < 45; ++drags)
        drag({200, 600}, {200, 200});
    drain();
    ASSERT_EQ(countOf(room->anchorView()->videos()), 45);
    EXPECT_FALSE(footer->isVisible());
    EXPECT_FALSE(shows("没有更多了"));

    for (int drags = 0; drags < 30; ++drags)
        drag({200, 300}, {200, 660});
    server.forgetRequests();
    drag({200, 300}, {200, 660});
    drain();
    EXPECT_TRUE(server.requests("static/v2.1/video/").empty()) << "the tab has no pull to refresh";
    EXPECT_EQ(countOf(room->anchorView()->videos()), 45);
}

TEST_F(GameRoomTest, TheSwitchersRoomsStayUntilReplacedEndWhereTheirTotalSaysAndGoWithAFailedRefresh) {
    struct Case {
        int total;
        std::vector<QString> pagesAskedFor;
    };
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    int total = 0;
    server.override("static/v2.1/game/live/", [&total](const sandbox::Request& request) {
        // ".../game/live/<game>/<page size>/<page>.json"
        const int pageSize = request.path.section('/', -2, -2).toInt();
        const int page = request.path.section('/', -1).section('.', 0, 0).toInt();
        QJsonArray rooms;
        for (int index = (page - 1) * pageSize; index < std::min(total, page * pageSize); ++index)
            rooms.append(QJsonObject{{"id", QString::number(90000 + index)},
                                     {"title", QString("换台%1").arg(index)},
                                     {"nickname", "主播"},
                                     {"online", "12"}});
        return sandbox::ok(QJsonObject{{"cnt", total}, {"rooms", rooms}});
    });
    tap("全屏");
    const auto openSwitcher = [&] {
        if (!find("推荐"))
            tap(room->player());
        tap("推荐");
        settle();
        return room->changeRoomView();
    };
    for (const Case& test : std::vector<Case>{{40, {"1", "2"}}, {41, {"1", "2", "3"}}, {0, {"1"}}}) {
        SCOPED_TRACE(test.total);
        total = test.total;
        server.forgetRequests();
        RVChangeRoomView* panel = openSwitcher();
        ASSERT_TRUE(panel && panel->isShowing());
        const QPoint middle = centerOf(panel);
        for (int drags = 0; drags < 16; ++drags)
            drag(middle + QPoint(0, 120), middle - QPoint(0, 120));
        drain();
        EXPECT_EQ(countOf(panel->recommended()), test.total);
        std::vector<QString> pages;
        for (const sandbox::Request& request : server.requests("static/v2.1/game/live/"))
            pages.push_back(request.path.section('/', -1).section('.', 0, 0));
        EXPECT_EQ(pages, test.pagesAskedFor);
        tapAt({20, 20});
        settle();
    }

    total = 5;
    RVChangeRoomView* panel = openSwitcher();
    ASSERT_EQ(countOf(panel->recommended()), 5);
    tapAt({20, 20});
    settle();
    server.hold("static/v2.1/game/live/");
    openSwitcher();
    EXPECT_EQ(countOf(panel->recommended()), 5) << "the rows stay until the first page replaces them";
    server.release("static/v2.1/game/live/");
    drain();
    server.drop("static/v2.1/game/live/");
    drag(centerOf(panel) - QPoint(0, 100), centerOf(panel) + QPoint(0, 150));
    drain();
    EXPECT_TRUE(panel->recommended().empty());
    EXPECT_TRUE(shows("网络错误"));
}

TEST_F(GameRoomTest, TheSwitcherStaysOverTheRoomsItChangesToAndItsHistoryReloadsOnAPull) {
    const sandbox::Room& first = world.room(kGameRoom);
    const auto other = std::ranges::find_if(world.rooms, [&first](const sandbox::Room& room) {
        return room.gameId != first.gameId && room.status == sandbox::Room::Live;
    });
    ASSERT_NE(other, world.rooms.end());
    signIn();
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(waitUntil([room] { return room->roomInfo() != nullptr; }));
    advance(60s);
    room->reloadPlayItem({.ID = QString::number(other->id)});
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    for (const QString control : {"全屏", "推荐"}) {
        if (!find(control))
            tap(room->player());
        tap(control);
    }
    settle();
    RVChangeRoomView* panel = room->changeRoomView();
    ASSERT_TRUE(panel && panel->isShowing());
    ASSERT_GE(panel->recommended().size(), 2U);
    const RVRoomItem next = panel->recommended()[1];
    advance(60s);
    tap(find(next.title));
    settle();
    EXPECT_EQ(room->roomConfig().ID, next.ID);
    EXPECT_TRUE(panel->isShowing()) << "the room changes behind the panel";

    tap("观看历史");
    settle();
    EXPECT_EQ(eventNames().count("gamelive_player_history"), 1);
    EXPECT_EQ(RVSession::shared().user().lastWatchTitle, other->title) << "the newest record at the opening";
    server.forgetRequests();
    tap(find(first.title));
    settle();
    EXPECT_EQ(room->roomConfig().ID, QString::number(kGameRoom));
    EXPECT_TRUE(panel->isShowing());
    EXPECT_EQ(server.requests(QString("game/live/%1/20/1.json").arg(first.gameId)).size(), 1U)
        << "the rooms of the chosen room's game";

    server.forgetRequests();
    drag(centerOf(panel) - QPoint(0, 100), centerOf(panel) + QPoint(0, 150));
    drain();
    EXPECT_EQ(server.requests("record.watch_list").size(), 1U) << "a pull reloads the history";
}

TEST_F(GameRoomTest, ACannedPhraseGoesOutAsAnOrdinaryLineAndIsCounted) {
    signIn();
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(joined());
    tap("全屏");
    if (!find("常用语"))
        tap(room->player());
    tap("常用语");
    settle();
    tap("110");
    settle();
    ASSERT_TRUE(
        waitUntil([this] { return !chat.received.empty() && chat.received.back()["content"] == "110"; }));
    EXPECT_EQ(chat.received.back()["cmdid"], "chatmessage");
    EXPECT_EQ(chat.received.back()["toid"].toInt(), 0);
    EXPECT_EQ(eventNames().count("gamelive_hotword"), 1);
    EXPECT_FALSE(shows("这游戏太难了")) << "the panel closes";
}

TEST_F(GameRoomTest, AViewerWithoutABoundPhoneIsOfferedTheBindingPageUprightWhereverTheLineWasTyped) {
    signIn("newbie");
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(joined());
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    tap("全屏");
    tap("发个弹幕吧");
    type("大家好");
    tap("发送");
    settle();
    ASSERT_TRUE(shows("绑定手机以后可以发送弹幕消息"));
    tap("前往绑定");
    EXPECT_EQ(Device::shared().orientation(), Orientation::Portrait);
    EXPECT_FALSE(inSight<RVBindingPhoneViewController>()) << "the page waits for the turn";
    advance(500ms);
    settle();
    EXPECT_TRUE(inSight<RVBindingPhoneViewController>());
    EXPECT_FALSE(std::ranges::any_of(
        chat.received, [](const QJsonObject& command) { return command["cmdid"] == "chatmessage"; }));
}

TEST_F(GameRoomTest, AGuestIsRemindedToSignInAfterFiveMinutesOncePerDay) {
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    advance(299s);
    EXPECT_FALSE(VARizoRouteTool::isTipLoginInPlayToday());
    advance(1s);
    EXPECT_TRUE(VARizoRouteTool::isTipLoginInPlayToday());
}

TEST_F(GameRoomTest, MobileDataAsksFirstAndTheBackgroundStopsTheRoomUntilItComesBack) {
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(joined());
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    Device& device = Device::shared();
    device.setNetwork(NetworkKind::Mobile);
    drain();
    EXPECT_EQ(room->player()->loadPanel()->type(), VideoLoadConfig::MobileNetwork);
    EXPECT_FALSE(room->player()->isPlaying());
    emit room->player()->videoPlayerMobileContinueClick();
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));

    RVSettings::shared().setAppBackPlay(true);
    device.setInBackground(true);
    drain();
    EXPECT_TRUE(room->player()->isPlaying()) << "the sound goes on in the background";
    EXPECT_FALSE(BarrageTool::shared().isListening(&room->chat()));
    device.setInBackground(false);
    RVSettings::shared().setAppBackPlay(false);
    device.setInBackground(true);
    drain();
    EXPECT_FALSE(room->player()->isPlaying());
    device.setInBackground(false);
    EXPECT_TRUE(BarrageTool::shared().isListening(&room->chat()));
    EXPECT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
}

// A push opens its room whatever the state of the client: one opened in the background joins its chat on
// the return.
TEST_F(GameRoomTest, ARoomOpenedInTheBackgroundJoinsItsChatOnTheReturn) {
    signIn();
    Device& device = Device::shared();
    device.setInBackground(true);
    PlayController* room = enter(kGameRoom);
    settle();
    EXPECT_EQ(BarrageTool::shared().connectState(), BarrageState::Closed) << "none is made in the background";
    device.setInBackground(false);
    EXPECT_TRUE(joined());
    EXPECT_TRUE(BarrageTool::shared().isListening(&room->chat()));
}

TEST_F(GameRoomTest, WithBackgroundPlayTheLockScreenTellsTheRoomOnceItsStreamIsReady) {
    RVSettings::shared().setAppBackPlay(true);
    Device::shared().setNowPlaying(NowPlaying{.title = "the room before"});
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    ASSERT_TRUE(Device::shared().nowPlaying());
    EXPECT_EQ(Device::shared().nowPlaying()->title, world.room(kGameRoom).title);
    EXPECT_EQ(Device::shared().nowPlaying()->artist, world.room(kGameRoom).nickname);
}

TEST_F(GameRoomTest, ThePagesWaitUnderASpinnerForTheRoomAndTheShowcaseRoomOpensOnItsAnchor) {
    signIn();
    server.hold("static/v2.1/room/");
    PlayController* room = enter(kGameRoom);
    drain();
    EXPECT_TRUE(room->isBottomLoading());
    server.release("static/v2.1/room/");
    drain();
    ASSERT_TRUE(room->roomInfo());
    EXPECT_TRUE(room->isBottomLoading()) << "the pages fill while the spinner fades";
    settle();
    EXPECT_FALSE(room->isBottomLoading());
    EXPECT_EQ(room->header()->tabs()->selectedIndex(), 1) << "any other room opens on its chat";
    EXPECT_TRUE(room->giftEffects()->isVisible());
    const size_t taskRequests = server.requests("user/task.get").size();
    room->closedControllerWithSuspendShow(false);
    settle();
    EXPECT_EQ(server.requests("user/task.get").size(), taskRequests + 2) << "the tasks are asked for again";

    constexpr int kShowcaseRoom = 36596;
    sandbox::Room showcase = world.room(kGameRoom);
    showcase.id = kShowcaseRoom;
    showcase.anchorUid += kShowcaseRoom;
    showcase.level = 7;
    world.rooms.push_back(showcase);
    room = enter(kShowcaseRoom);
    ASSERT_TRUE(waitUntil([room] { return room->roomInfo() != nullptr; }));
    settle();
    EXPECT_EQ(room->header()->tabs()->selectedIndex(), 0);
    EXPECT_TRUE(shows("正在直播："));
    EXPECT_FALSE(room->giftEffects()->isVisible()) << "gifts go off over the chat only";
    EXPECT_TRUE(eventNames().contains("gamelive_anchorinfo"));
    const std::vector<ImageView*> pictures = allInSight<ImageView>();
    EXPECT_TRUE(std::ranges::any_of(pictures, [](const ImageView* picture) {
        return picture->picture() == RVUserLevelTool::anchorLevelIcon(7);
    })) << "the anchor's level over the foot of the avatar";
}

TEST(RVPlayHeaderTest, TheSignButtonsFaceFollowsTheFollowAndTheDaysSignIn) {
    using Face = std::tuple<QString, QString, bool>;
    RVPlayHeader header({"主播", "聊天", "活动", "排行榜"});
    const auto face = [&header] {
        const Button* button = header.signBtn();
        return Face{button->title(), button->picture(), button->isEnabled()};
    };
    EXPECT_EQ(face(), Face("订阅", "ic_dingyue_tab", true)) << "before the follow is known";
    header.setIsSigned(true);
    EXPECT_EQ(face(), Face("订阅", "ic_dingyue_tab", true)) << "a sign-in shows only for a follower";
    header.setFollowState(RVPlayHeader::FollowState::Followed);
    EXPECT_EQ(face(), Face("已签到", "", false));
    header.setIsSigned(false);
    EXPECT_EQ(face(), Face("签到", "ic_qiandao", true));
    header.setFollowState(RVPlayHeader::FollowState::NotFollowed);
    EXPECT_EQ(face(), Face("订阅", "ic_dingyue_tab", true));
}

TEST_F(GameRoomTest, AnEmptyRoomIdIsRefusedAndTheRoomCloses) {
    open<PlayController>(RVRoomConfig{});
    ASSERT_TRUE(shows("进入直播间失败"));
    tap("确定");
    settle();
    EXPECT_FALSE(inSight<PlayController>());
    EXPECT_TRUE(server.requests("static/v2.1/room/").empty());
}

TEST_F(GameRoomTest, ARoomWithoutFireworksKeepsItsFireworkPageEmptyWhicheverReplyComesFirst) {
    for (const bool giftsFirst : {true, false}) {
        server.hold(giftsFirst ? "static/v2.1/room/" : "gift");
        PlayController* room = enter(sandbox::kRoomWithoutFireworks);
        drain();
        server.release(giftsFirst ? "static/v2.1/room/" : "gift");
        drain();
        ASSERT_TRUE(room->roomInfo());
        EXPECT_TRUE(room->giftView()->fireworks().empty()) << giftsFirst;
        room->closedControllerWithSuspendShow(false);
        settle();
    }
}

TEST_F(GameRoomTest, WithoutANetworkARefreshShowsTheErrorPanelAndItsRetryPlaysOnceTheNetworkIsBack) {
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(joined());
    Device::shared().setNetwork(NetworkKind::None);
    emit room->player()->videoPlayerRefreshClick();
    drain();
    EXPECT_EQ(eventNames().count("gamelive_refresh"), 1);
    EXPECT_EQ(room->player()->loadPanel()->type(), VideoLoadConfig::LoadError);
    EXPECT_EQ(BarrageTool::shared().connectState(), BarrageState::SignedIn);

    Device::shared().setNetwork(NetworkKind::WiFi);
    const QPointer<MediaPlayer> failed = room->player()->player();
    tap("刷新重试");
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    EXPECT_NE(room->player()->player(), failed.data()) << "the stream is fetched anew";
    EXPECT_EQ(room->player()->loadPanel()->type(), VideoLoadConfig::Unknown);
}

TEST_F(GameRoomTest, ARoomThatIsNotThereCanBeLeftAtAnyMoment) {
    server.drop("static/v2.1/room/");
    PlayController* room = enter(kGameRoom);
    drain();
    EXPECT_FALSE(room->roomInfo());
    EXPECT_FALSE(eventNames().contains("load_roominfo_error")) << "no answer says nothing of the room";
    press(Qt::Key_Escape);
    settle();
    server.restore("static/v2.1/room/");

    room = enter(999'999);
    drain();
    EXPECT_FALSE(room->roomInfo());
    EXPECT_TRUE(eventNames().contains("load_roominfo_error"));
    press(Qt::Key_Escape);
    settle();
    EXPECT_FALSE(inSight<PlayController>());

    server.hold("static/v2.1/room/");
    enter(kGameRoom);
    press(Qt::Key_Escape);
    settle();
    server.release("static/v2.1/room/");
    drain();
    EXPECT_FALSE(inSight<PlayController>());
    EXPECT_FALSE(CurrentRoom::shared().info()) << "a late reply does not bring the room back";
}

TEST_F(GameRoomTest, TheAnchorsStatusFromTheChatBeforeTheRoomInformationChangesNothing) {
    server.hold("static/v2.1/room/");
    PlayController* room = enter(kGameRoom);
    for (const LiveStatus status : {LiveStatus::Warned, LiveStatus::Away, LiveStatus::Live})
        BarrageTool::shared().parsePacketData({{"cmdid", "live"}, {"status", int(status)}});
    server.release("static/v2.1/room/");
    EXPECT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }))
        << "the room's information decides";
}

TEST_F(GameRoomTest, AnAwayAnchorShowsWhyNothingPlaysUnderTheRoomsOwnTitle) {
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    // As from a link, which knows no more of the room than its number.
    room->reloadPlayItem({.ID = QString::number(sandbox::kAwayRoom)});
    drain();
    EXPECT_TRUE(shows("主播不在家,请选择其他直播"));
    EXPECT_FALSE(room->player()->player());
    EXPECT_EQ(room->player()->liveControl()->titleString(), world.room(sandbox::kAwayRoom).title);
}

TEST_F(GameRoomTest, AFailingLiveStreamIsTriedThreeTimesThenShowsTheErrorPanel) {
    PlayController* room = enter(kGameRoom);
    drain();
    VideoPlayer* player = room->player();
    ASSERT_TRUE(player->player());
    emit player->videoPlayerLoadType(VideoPlayer::Finished);
    EXPECT_EQ(room->playback().liveModel()->retryCount, 0) << "an ended stream is not tried again";
    for (int retry = 1; retry <= RoomPlayback::kRetries; ++retry) {
        emit player->videoPlayerLoadType(VideoPlayer::Failed);
        EXPECT_EQ(room->playback().liveModel()->retryCount, retry);
        EXPECT_TRUE(player->player()) << "retry " << retry;
        EXPECT_EQ(player->loadPanel()->type(), VideoLoadConfig::Unknown);
    }
    emit player->videoPlayerLoadType(VideoPlayer::Failed);
    EXPECT_EQ(player->loadPanel()->type(), VideoLoadConfig::LoadError);
    const auto errors = std::ranges::count_if(events, [](const AnalyticsEvent& event) {
        return event.name == "live_play_error" && event.label == "直播播放错误";
    });
    EXPECT_EQ(errors, RoomPlayback::kRetries + 1) << "each failure on air is counted";
    emit player->videoPlayerLoadType(VideoPlayer::LoadingBegan);
    EXPECT_EQ(events.back().name, "live_play_loading");
    EXPECT_EQ(events.back().label, "直播卡顿");

    emit player->playerDidSelectedIndexPath(1, 2);
    EXPECT_EQ(room->playback().liveModel()->retryCount, 0);
    EXPECT_EQ(player->loadPanel()->type(), VideoLoadConfig::Unknown);
}

TEST_F(GameRoomTest, AGuestKeepsTheQualityWhenAskingForABetterOne) {
    PlayController* room = enter(kGameRoom);
    drain();
    const int quality = room->playback().liveModel()->selectedQuality;
    emit room->player()->playerDidSelectedIndexPath(0, quality - 1);
    EXPECT_EQ(room->playback().liveModel()->selectedQuality, quality);
    emit room->player()->playerDidSelectedIndexPath(0, quality + 1);
    EXPECT_EQ(room->playback().liveModel()->selectedQuality, quality + 1);
}

TEST_F(GameRoomTest, TheMorePanelOffersTheMuteListOnlyToTheRoomsManagers) {
    for (const QString account : {"demo", "admin"}) {
        // The series of chances has been earned.
        world.findAccount(account)->lotteryWait = 0;
        signIn(account);
        PlayController* room = enter(kGameRoom);
        ASSERT_TRUE(joined());
        tap("更多");
        const bool manager = account == "admin";
        EXPECT_EQ(shows("禁言管理"), manager) << account;
        EXPECT_FALSE(room->findChild<RVMoreView*>()->icon(RVMoreView::SlotMachine)->isSelected())
            << "no count-down without a chance to come";
        if (manager) {
            tap("禁言管理");
            EXPECT_TRUE(inSight<RVBlockUserViewController>());
            EXPECT_EQ(server.requests("block.list").size(), 1U);
        }
        room->closedControllerWithSuspendShow(false);
        settle();
    }
}

TEST_F(GameRoomTest, EachShareButtonOpensItsSheetAndTheCastButtonLooksForATv) {
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    tap("分享");
    EXPECT_TRUE(shows("复制直播间地址"));
    tap("取消");
    tap("全屏");
    settle();
    advance(5s);
    tapAt(room->rect().center());
    tap("分享");
    EXPECT_TRUE(shows("分享到"));
    EXPECT_TRUE(shows("复制链接"));
    Device::shared().rotateTo(Orientation::Portrait);
    EXPECT_EQ(Device::shared().orientation(), Orientation::Landscape)
        << "the screen keeps still under the sheet";
    tapAt({5, 5});
    advance(5s);
    tapAt(room->rect().center());
    tap("投屏");
    EXPECT_TRUE(shows("投屏 · 找到 1 台电视"));
}

TEST_F(GameRoomTest, CastingSwitchedOffRemotelyIsNotOffered) {
    sandbox.clientSettings["remoteConfig"] = QJsonObject{{"closeCastTV", true}};
    restart();
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    tap("全屏");
    advance(5s);
    tapAt(room->rect().center());
    EXPECT_TRUE(shows("分享"));
    EXPECT_FALSE(find("投屏"));
}

TEST_F(GameRoomTest, TheSlotMachineAsksAnAccountThatIsNotTrustedToProveBindOrCompleteItFirst) {
    struct Case {
        const char* name;
        bool trusted;
        QString mobile;
        LoginType loginType;
        QString message;
        QString button;
        std::function<bool()> opened;
    };
    const std::vector<Case> cases{
        {"bound phone", false, "13800000000", LoginType::Account, "请验证您的绑定手机", "去验证",
         [] { return inSight<RVVerifyBindingViewController>() != nullptr; }},
        {"social account", false, "", LoginType::Weibo, "请先完善账户信息", "去完善",
         [] { return inSight<RVThreeBindingController>() != nullptr; }},
        {"platform account", false, "", LoginType::Account, "请先绑定手机", "去绑定",
         [] { return inSight<RVBindingPhoneViewController>() != nullptr; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        world.findAccount("demo")->trusted = test.trusted;
        world.findAccount("demo")->mobile = test.mobile;
        signIn();
        RVUser through = RVSession::shared().user();
        through.loginType = test.loginType;
        RVSession::shared().signIn(through);
        PlayController* room = enter(kGameRoom);
        ASSERT_TRUE(joined());
        tap("更多");
        tap("老虎机");
        EXPECT_TRUE(shows(test.message));
        tap(test.button);
        EXPECT_TRUE(test.opened());
        screen().topFullScreenPage()->dismiss(false);
        room->closedControllerWithSuspendShow(false);
        settle();
    }
}

TEST_F(GameRoomTest, TheSlotMachineAsksAGuestToSignInAndTellsATrustedViewerWithoutAChance) {
    enter(kGameRoom);
    tap("更多");
    tap("老虎机");
    EXPECT_TRUE(shows("你还没有登录"));
    inSight<LoginPopController>()->goBack();
    settle();

    signIn();
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(joined());
    const auto withChances = [](int chances) {
        RVLotteryInfo told = LotteryChances::shared().info();
        told.chance = chances;
        LotteryChances::shared().take(told);
    };
    withChances(0);
    tap("更多");
    tap("老虎机");
    EXPECT_TRUE(shows("目前没有抽奖机会"));
    tap("确定");
    withChances(1);
    tap("更多");
    tap("老虎机");
    EXPECT_TRUE(shows("还有1次机会哦"));
    room->closedControllerWithSuspendShow(false);
}

TEST_F(GameRoomTest, ChatOnlyModeStopsThePictureKeepsTheChatAndRefusesRecordings) {
    signIn();
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(joined());
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    tap("更多");
    tap("聊天模式");
    EXPECT_EQ(room->player()->currentStyle(), VideoPlayer::Style::ChatOnly);
    EXPECT_FALSE(room->player()->isPlaying());
    EXPECT_EQ(room->player()->height(), Metrics::screenShortSide * 70 / 320);
    EXPECT_FALSE(room->supportsOrientation(Orientation::Landscape));
    chat.push(kGameRoom,
              {{"cmdid", "chatmessage"}, {"fromuid", "800004"}, {"fromname", "小鱼"}, {"content", "还在聊"}});
    drain();
    settle();
    EXPECT_TRUE(shows("还在聊"));

    emit room->anchorView()->videoItemClick({});
    settle();
    EXPECT_TRUE(shows("聊天模式不能观看视频，请先切换到视频模式"));
    tap("确定");
    chat.push(kGameRoom, {{"cmdid", "live"}, {"status", int(LiveStatus::Away)}});
    drain();
    EXPECT_FALSE(shows("主播不在家,请选择其他直播")) << "the anchor's status waits for the video";
    tap("更多");
    EXPECT_TRUE(shows("返回视频"));
    tap("返回视频");
    EXPECT_EQ(room->player()->currentStyle(), VideoPlayer::Style::Live);
    EXPECT_EQ(room->player()->height(), Metrics::screenShortSide * 180 / 320);
    EXPECT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
}

TEST_F(GameRoomTest, TheDiagnosticsCodeOpensTheLiveInformationAndIsNeverSaid) {
    signIn();
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(joined());
    const size_t received = chat.received.size();
    tap(room->findChild<TextField*>());
    type("/qzvk");
    press(Qt::Key_Return);
    EXPECT_FALSE(shows("直播信息"));
    advance(1s);
    settle();
    EXPECT_TRUE(shows("直播信息"));
    EXPECT_TRUE(shows(QString("房间：%1").arg(kGameRoom)));
    EXPECT_EQ(chat.received.size(), received);
}

TEST_F(GameRoomTest, AChangedHardwareDecodingSettingRestartsTheLiveStream) {
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    RVBarrageConfig look = PlayerSettings::current().barrageConfig;
    look.alpha = 0.5;
    PlayerSettings::setBarrageConfig(look);
    EXPECT_TRUE(room->player()->isPlaying()) << "an unchanged decoding leaves the stream alone";
    PlayerSettings::setHardDecode(!PlayerSettings::current().hardDecode);
    EXPECT_EQ(room->playback().liveModel()->hardDecode, PlayerSettings::current().hardDecode);
    EXPECT_FALSE(room->player()->isPlaying()) << "a new stream opens";
    EXPECT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
}

TEST_F(GameRoomTest, ADeadChatServerLeavesTheRestOfTheRoomWorking) {
    signIn();
    chat.goDown();
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    for (int second = 0; second < 30 && !find("连接聊天服失败"); ++second)
        advance(1s);
    ASSERT_TRUE(shows("连接聊天服失败"));
    tap("确定");
    EXPECT_TRUE(room->player()->isPlaying());

    tap(room->findChild<TextField*>());
    type("有人吗");
    press(Qt::Key_Return);
    EXPECT_TRUE(shows("还没有连接到弹幕服务器"));
    tap("确定");
    tap("主播");
    EXPECT_TRUE(waitUntil([room] { return !room->anchorView()->videos().empty(); }));
    tap("排行榜");
    EXPECT_TRUE(shows("周榜"));
    room->closedControllerWithSuspendShow(false);
    settle();
    EXPECT_FALSE(inSight<PlayController>());
}

TEST_F(GameRoomTest, AGiftHeldBackForTheSafetyCheckGoesAgainOnceItPassesAndCostsItsPriceOnce) {
    signIn();
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(joined());
    settle();
    sandbox::Account& viewer = *world.findAccount("demo");
    const qint64 gold = viewer.gold;
    // Two of the 6600-gold gifts are more than the platform lets go unchecked.
    constexpr int kGirlfriend = 4;
    constexpr qint64 kCost = 2 * 6600;
    room->giftView()->sendGiftIndex(kGirlfriend, 2);
    ASSERT_TRUE(
        waitUntil([this] { return !chat.received.empty() && chat.received.back()["cmdid"] == "Gift.Use"; }));
    drain();
    settle();
    ASSERT_TRUE(inSight<RVSafePayController>());
    EXPECT_EQ(viewer.gold, gold);
    EXPECT_EQ(RVSession::shared().user().rich.gold.count, gold) << "the balance lowered at sending is back";

    viewer.spendingVerified = true;
    const QJsonObject passed{{"cmdid", "notebcheck"},
                             {"status", 2},
                             {"roomid", QString::number(kGameRoom)},
                             {"uid", QString::number(viewer.uid)}};
    chat.push(kGameRoom, passed);
    ASSERT_TRUE(waitUntil([&] { return viewer.gold == gold - kCost; }));
    settle();
    EXPECT_TRUE(shows("验证成功!"));
    tap("确定");
    drain();
    EXPECT_EQ(RVSession::shared().user().rich.gold.count, gold - kCost);

    chat.push(kGameRoom, passed);
    drain();
    settle();
    EXPECT_TRUE(shows("验证成功!"));
    EXPECT_EQ(viewer.gold, gold - kCost) << "a gift that went through is not sent again";
}

TEST_F(GameRoomTest, RepeatedSpendingChecksShowOneCardAndOneAlertAtATime) {
    signIn();
    enter(kGameRoom);
    ASSERT_TRUE(joined());
    settle();
    const auto sentCode = [](int code) {
        return QString(
                   "消费验证短信已发送到您的绑定手机:13800000001，验证码：%1  "
                   "已复制到剪切板，请根据短信提示进行操作！")
            .arg(code);
    };
    for (int repeat = 0; repeat < 50; ++repeat) {
        chat.push(kGameRoom, {{"cmdid", "checkipsafe"}});
        chat.push(kGameRoom, {{"cmdid", "Gold.UpCheck"}, {"code", 1000 + repeat}});
    }
    drain();
    settle();
    EXPECT_EQ(allInSight<RVSafePayController>().size(), 1u);
    EXPECT_EQ(allInSight<Alert>().size(), 1u);
    EXPECT_TRUE(shows(sentCode(1000))) << "the first stays until it is answered";

    tap("确定");
    chat.push(kGameRoom, {{"cmdid", "Gold.UpCheck"}, {"code", 2000}});
    drain();
    settle();
    EXPECT_TRUE(shows(sentCode(2000)));
    EXPECT_EQ(allInSight<Alert>().size(), 1u);
    tap("确定");
    tap("关闭");
    EXPECT_FALSE(inSight<RVSafePayController>());
    chat.push(kGameRoom, {{"cmdid", "checkipsafe"}});
    drain();
    settle();
    EXPECT_EQ(allInSight<RVSafePayController>().size(), 1u) << "a check after the answer is shown again";
}

TEST_F(GameRoomTest, ARenameFromTheBackpackSignsInToTheChatAgainUnderTheNewName) {
    signIn();
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(joined());
    AccountProfile::setNickname("新名字");
    room->giftView()->changeNameSeccessReConnect("新名字");
    EXPECT_TRUE(signsInAs("新名字"));
    EXPECT_TRUE(joined());
}

TEST_F(GameRoomTest, TheRoomStaysAsItIsWhileItLoadsOrAPanelIsOpenAndPutsItsGuideAwayWhenAsked) {
    signIn();
    UserDefaults::shared().setValue(kRoomEntries.key, QString());
    server.hold("static/v2.1/room/");
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(inSight<GuideReadingView>());
    Device::shared().rotateTo(Orientation::Landscape);
    EXPECT_EQ(Device::shared().orientation(), Orientation::Portrait) << "nothing plays yet";
    EXPECT_FALSE(inSight<GuideReadingView>()) << "asked to turn, the room puts its guide away";
    server.release("static/v2.1/room/");
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));

    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<void()> close;
    };
    const std::vector<Case> cases{
        {"emoticons", [this] { tap("表情"); }, [room] { room->keyboard()->tapAction(); }},
        {"typing", [this, room] { tap(room->keyboard()->textField()); },
         [room] { room->keyboard()->tapAction(); }},
        {"gifts", [this] { tap("礼物"); }, [room] { room->giftView()->hidenGiftViewCompletion({}); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test.open();
        settle();
        Device::shared().rotateTo(Orientation::Landscape);
        EXPECT_EQ(Device::shared().orientation(), Orientation::Portrait);
        test.close();
        settle();
    }
    Device::shared().rotateTo(Orientation::Landscape);
    EXPECT_EQ(Device::shared().orientation(), Orientation::Landscape) << "with everything closed it turns";
}

// Upright the room has its own chat bar: the landscape input and the canned phrases go, and what was typed
// waits for the next turn.
TEST_F(GameRoomTest, TurnedUprightTheRoomPutsTheLandscapeChatAway) {
    signIn();
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    LiveControl* controls = room->player()->liveControl();
    for (const char* opener : {"发个弹幕吧", "常用语"}) {
        SCOPED_TRACE(opener);
        Device::shared().rotateTo(Orientation::Landscape);
        settle();
        if (!controls->areControlsShown())
            tap(room->player());
        tap(opener);
        if (controls->inputPopView()->isVisible())
            type("还在吗");
        Device::shared().rotateTo(Orientation::Portrait);
        settle();
        EXPECT_FALSE(controls->inputPopView()->isVisible());
        EXPECT_FALSE(controls->hotwordView()->isShow());
        EXPECT_FALSE(shows("炫彩弹幕"));
    }
    EXPECT_EQ(controls->inputPopView()->textField()->text(), "还在吗");
}

TEST_F(GameRoomTest, ATouchOnTheChatPutsTheChatBarsPanelAndTheTypingAway) {
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(joined());
    settle();
    RVKeyboardView* keyboard = room->keyboard();
    const QPoint chat = room->barrageView()->mapTo(&screen(), QPoint(room->barrageView()->width() / 2, 60));
    const std::vector<std::pair<const char*, std::function<void()>>> openings{
        {"emoticons", [this] { tap("表情"); }},
        {"more", [this] { tap("更多"); }},
        {"typing", [this, keyboard] { tap(keyboard->textField()); }},
    };
    for (const auto& [name, open] : openings) {
        SCOPED_TRACE(name);
        open();
        settle();
        ASSERT_EQ(keyboard->state(), RVKeyboardView::State::Active);
        tapAt(chat);
        settle();
        EXPECT_EQ(keyboard->state(), RVKeyboardView::State::Idle);
        EXPECT_FALSE(keyboard->textField()->isEditing());
    }
}

TEST_F(GameRoomTest, TheRoomWarmedUpAtStartUpLeavesNothingBehind) {
    EXPECT_TRUE(screen().findChildren<PlayController*>().isEmpty());
    EXPECT_FALSE(CurrentRoom::shared().config().has_value());
    EXPECT_TRUE(server.requests("static/v2.1/room/").empty());
}

TEST_F(GameRoomTest, OnlyTheFirstRoomEverEnteredPointsOutTheRankTab) {
    UserDefaults& defaults = UserDefaults::shared();
    defaults.setValue(kRoomEntries.key, QString());
    PlayController* warmUp = open<PlayController>(RVRoomConfig{.ID = PlayController::kWarmUpRoom});
    EXPECT_FALSE(inSight<GuideReadingView>());
    EXPECT_TRUE(defaults.value(kRoomEntries.key).toString().isEmpty());
    EXPECT_TRUE(BarrageTool::shared().isListening(&warmUp->chat()));
    EXPECT_TRUE(server.requests("static/v2.1/room/").empty()) << "the warm-up room asks for nothing";
    warmUp->closedControllerWithSuspendShow(false);
    settle();

    enter(kGameRoom);
    ASSERT_TRUE(inSight<GuideReadingView>());
    const QPoint middle = screen().rect().center();
    drag(middle, middle + QPoint(0, 100));
    EXPECT_FALSE(inSight<GuideReadingView>());
    press(Qt::Key_Escape);
    enter(kGameRoom);
    EXPECT_FALSE(inSight<GuideReadingView>());
    EXPECT_EQ(defaults.value(kRoomEntries.key).toString(), "2");
}

TEST_F(GameRoomTest, KeywordsRainUprightAndNoticesRunOverTheLandscapeVideo) {
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(joined());
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    const QJsonObject keyword{
        {"cmdid", "chatmessage"}, {"fromuid", "800004"}, {"fromname", "小鱼"}, {"content", "红包"}};
    const QJsonObject notice{{"cmdid", "sysmsg"}, {"content", "今晚八点抽奖"}};
    const QJsonObject elsewhere{
        {"cmdid", "firebro"}, {"roomid", 101}, {"name", "阿光"}, {"ownername", "别家主播"}, {"bp", 3}};
    chat.push(kGameRoom, keyword);
    chat.push(kGameRoom, notice);
    drain();
    EXPECT_TRUE(room->keywordRain()->isShowing());
    EXPECT_EQ(room->keywordRain()->mapTo(room, QPoint(0, 0)).y(),
              room->player()->mapTo(room, QPoint(0, 0)).y() + room->player()->height())
        << "the rain leaves the picture clear";
    EXPECT_EQ(room->noticeStrip()->runningCount() + room->noticeStrip()->waitingCount(), 0U)
        << "no notices upright";

    tap("全屏");
    const size_t lines = room->barrageView()->lines().size();
    chat.push(kGameRoom, notice);
    chat.push(kGameRoom, elsewhere);
    drain();
    settle();
    ASSERT_TRUE(room->noticeStrip()->isVisible());
    EXPECT_EQ(room->noticeStrip()->runningCount() + room->noticeStrip()->waitingCount(), 2U);
    EXPECT_TRUE(room->noticeStrip()->runningTexts().join("").contains("今晚八点抽奖"));
    EXPECT_EQ(room->barrageView()->lines().size(), lines) << "another room's firework is no chat line";
}

TEST_F(GameRoomTest, GuestsAndAClosedChatAreToldBeforeTheMascotsAndThePartnerGame) {
    world.room(kGameRoom).gameId = 13;
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(joined());
    RVKeyboardView* keyboard = room->findChild<RVKeyboardView*>();
    emit keyboard->emojiGoType(1);
    settle();
    EXPECT_TRUE(shows("登录以后可以玩游戏领取凡娘表情"));
    press(Qt::Key_Escape);
    settle();

    signIn();
    ASSERT_TRUE(joined());
    BarrageTool::shared().closeSocket();
    tap("更多");
    tap("三国杀礼包");
    EXPECT_TRUE(shows("还未连接聊天服"));
}

TEST_F(GameRoomTest, ThePartnerGamesEntriesAreOfferedUntilTheChatHasSignedInAndThenFollowTheRoomsGame) {
    struct Case {
        int game;
        /// Once the chat has signed in; before, every room offers "三国杀礼包" alone.
        bool offersHunt;
        bool offersPacks;
    };
    const auto roomOf = [this](int game) {
        return QString::number(std::ranges::find(world.rooms, game, &sandbox::Room::gameId)->id);
    };
    const auto offers = [](const QString& entry) { return find(entry) != nullptr; };
    const int otherGame = world.room(kGameRoom).gameId;
    // For each viewer one page, whose room changes in place from game to game: the mobile edition's room
    // comes before another game's, which must leave no entry of it behind.
    const std::map<bool, std::vector<Case>> cases{
        {false, {{13, true, false}, {105, true, false}, {otherGame, false, false}}},
        {true, {{13, true, false}, {105, false, true}, {otherGame, false, false}}},
    };
    for (const auto& [signedIn, rooms] : cases) {
        if (signedIn)
            signIn();
        PlayController* page = nullptr;
        for (const Case& room : rooms) {
            SCOPED_TRACE(
                QString("game %1, %2").arg(room.game).arg(signedIn ? "signed in" : "guest").toStdString());
            server.hold("public/room.viewer");
            if (page)
                page->reloadPlayItem({.ID = roomOf(room.game)});
            else
                page = open<PlayController>(RVRoomConfig{.ID = roomOf(room.game), .title = "房间"});
            settle();
            ASSERT_TRUE(page->roomInfo());
            ASSERT_EQ(page->roomInfo()->gameId, QString::number(room.game));
            tap("更多");
            EXPECT_TRUE(offers("三国杀礼包"));
            EXPECT_FALSE(offers("三国杀手游"));
            tap("三国杀礼包");
            EXPECT_TRUE(shows(signedIn ? "还未连接聊天服" : "你还未登陆"));
            if (signedIn)
                tap("确定");
            else
                press(Qt::Key_Escape);
            settle();

            server.release("public/room.viewer");
            ASSERT_TRUE(joined());
            settle();
            tap("更多");
            EXPECT_EQ(offers("三国杀礼包"), room.offersHunt);
            EXPECT_EQ(offers("三国杀手游"), room.offersPacks);
            if (!room.offersHunt && !room.offersPacks) {
                tap("更多");
                continue;
            }
            tap(room.offersHunt ? "三国杀礼包" : "三国杀手游");
            if (!signedIn) {
                EXPECT_TRUE(shows("你还未登陆"));
                press(Qt::Key_Escape);
                settle();
                continue;
            }
            const RoomPartnerGame& partner = page->partnerGame();
            EXPECT_TRUE(room.offersHunt ? partner.sgsView()->isShown() : partner.presentView()->isShown());
            tap("关闭");
        }
        page->closedControllerWithSuspendShow(false);
        settle();
    }
}

TEST_F(GameRoomTest, TheMascotLinksOpenItsAnnouncementAndPresentTheAdoptionPageOfTheSignedInViewer) {
    sandbox.clientSettings["mobileUrl"] = "http://127.0.0.1:9/m/";
    restart();
    signIn();
    PlayController* room = enter(kGameRoom);
    RVKeyboardView* keyboard = room->findChild<RVKeyboardView*>();
    {
        // Inside the application's scope, so that its router answers first.
        Scope recording;
        Router& router = recording.provide<Router>();
        QStringList opened;
        router.add(pages::announcement, [&opened](const QString& id) { opened += "announcement " + id; });
        emit keyboard->emojiGoType(0);
        EXPECT_EQ(opened, QStringList{"announcement 630"});
    }
    emit keyboard->emojiGoType(1);
    EXPECT_TRUE(presentedAlone<H5BaseController>());
    const auto* page = inSight<H5BaseController>();
    ASSERT_TRUE(page);
    EXPECT_TRUE(shows("凡娘表情领养中心"));
    EXPECT_EQ(page->urlString(), "http://127.0.0.1:9/m/act/fanniang/h/index.html?imeifrom=1&sid=" +
                                     RVSession::shared().user().token);
}

TEST_F(GameRoomTest, NoticesMutesTipsSignInsAndAwardsFromTheChatReachTheRoom) {
    signIn();
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(joined());
    settle();
    const qint64 viewer = RVSession::shared().user().uid.toLongLong();
    chat.push(kGameRoom, {{"cmdid", "blockusernotify"}, {"blockuid", viewer}, {"blockname", "我"}});
    chat.push(kGameRoom, {{"cmdid", "blockusernotify"}, {"blockuid", 7001}, {"blockname", "阿光"}});
    chat.push(kGameRoom, {{"cmdid", "signmsg"}, {"nickname", "老铁"}});
    chat.push(kGameRoom, {{"cmdid", "flashquery"}, {"isp", "电信"}, {"location", "湖北"}});
    drain();
    settle();
    EXPECT_EQ(linesOf(room, ChatLineKind::BlockNotice), 1u) << "the others' mutes only";
    EXPECT_TRUE(shows("老铁 完成了今日粉丝签到"));
    EXPECT_EQ(RVCdnTool::shared().isp(), "电信");
    EXPECT_EQ(RVCdnTool::shared().location(), "湖北");

    chat.push(kGameRoom, {{"cmdid", "notetips"}, {"tips", "房管已上线"}});
    drain();
    EXPECT_TRUE(shows("房管已上线"));

    chat.push(kGameRoom,
              {{"cmdid", "chatmessage"}, {"toid", viewer}, {"fromuid", 1}, {"content", "请注意发言"}});
    drain();
    settle();
    EXPECT_TRUE(shows("管理员发来通知"));
    EXPECT_TRUE(shows("请注意发言"));
    EXPECT_EQ(linesOf(room, ChatLineKind::Chat), 1u) << "the notice is listed too";
    tap("确定");

    chat.push(kGameRoom,
              {{"cmdid", "Gift.AprilAwardNotify"}, {"award", QJsonObject{{"1000", 2}}}, {"total", 2000}});
    drain();
    settle();
    EXPECT_TRUE(inSight<RVAwardPopView>());
    EXPECT_TRUE(shows("你成功get 2000 枚金币!"));
}

TEST_F(GameRoomTest, AWarnedRoomStopsUntilTheWarningIsLifted) {
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(joined());
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    chat.push(kGameRoom, {{"cmdid", "warningroom"}, {"status", "1"}});
    drain();
    EXPECT_FALSE(room->player()->isPlaying());
    EXPECT_TRUE(shows("直播内容涉嫌违规,主播正在整改中"));
    chat.push(kGameRoom, {{"cmdid", "warningroom"}, {"status", "0"}});
    drain();
    EXPECT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    EXPECT_FALSE(shows("直播内容涉嫌违规,主播正在整改中"));
}

TEST_F(GameRoomTest, ASuperGiftOfAnotherRoomIsOnlyToldOfOverTheLandscapeVideo) {
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(joined());
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    const auto superGift = [](int roomId) {
        return QJsonObject{{"cmdid", "Gift.Use"},
                           {"data", QJsonObject{{"pid", 6},
                                                {"roomid", roomId},
                                                {"nickname", "土豪"},
                                                {"anchorname", "主播"},
                                                {"name", "大宝剑"},
                                                {"count", 1}}}};
    };
    chat.push(kGameRoom, superGift(kGameRoom + 1));
    drain();
    EXPECT_EQ(linesOf(room, ChatLineKind::Gift), 0u);
    EXPECT_FALSE(room->giftNoticeStrip()->findChild<RVGiftBarrage*>()) << "no notice upright";

    tap("全屏");
    chat.push(kGameRoom, superGift(kGameRoom + 1));
    drain();
    settle();
    EXPECT_EQ(linesOf(room, ChatLineKind::Gift), 0u) << "another room's gift is no line here";
    EXPECT_TRUE(room->giftNoticeStrip()->findChild<RVGiftBarrage*>()) << "the notice runs";
    chat.push(kGameRoom, superGift(kGameRoom));
    drain();
    EXPECT_EQ(linesOf(room, ChatLineKind::Gift), 1u) << "this room's is";
}

TEST_F(GameRoomTest, FlyingLinesKeepOffTheBarsWhileTheyShowAndTakeEveryRowOnceTheyHide) {
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(joined());
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    tap("全屏");
    const LiveControl* controls = room->player()->liveControl();
    ASSERT_TRUE(controls->areControlsShown());
    MPBarrageRender* flying = room->chat().flying();
    const int rows = flying->trackNumber();
    ASSERT_GE(rows, 10);
    // As many lines as rows: with nothing kept clear, every row takes one.
    const auto fly = [&] {
        for (int line = 0; line < rows; ++line) {
            chat.push(kGameRoom, {{"cmdid", "chatmessage"},
                                  {"fromuid", "800004"},
                                  {"fromname", "小鱼"},
                                  {"content", QString("第%1条").arg(line)}});
        }
        drain();
        advance(500ms);
    };
    const auto rowOnScreen = [flying](int row) {
        return QRect(flying->mapTo(&screen(), QPoint(0, row * MPBarrageRender::kRowHeight)),
                     QSize(flying->width(), MPBarrageRender::kRowHeight));
    };
    std::vector<const View*> barControls;
    for (const View* view : controls->findChildren<View*>()) {
        const bool control = dynamic_cast<const Button*>(view) || dynamic_cast<const Label*>(view);
        if (control && view->isVisible() && view->parentWidget() != controls && !flying->isAncestorOf(view))
            barControls.push_back(view);
    }
    ASSERT_GE(barControls.size(), 8u) << "back, title, the top buttons and the bottom bar's";

    fly();
    ASSERT_FALSE(flying->flyingRows().empty());
    for (const int row : flying->flyingRows()) {
        for (const View* control : barControls) {
            EXPECT_FALSE(
                rowOnScreen(row).intersects(QRect(control->mapTo(&screen(), QPoint()), control->size())))
                << "row " << row << " crosses " << control->spokenText().toStdString();
        }
    }
    EXPECT_GT(flying->waitingCount(), 0u) << "the rows under the bars wait for them to go";

    tap(room->player());
    ASSERT_FALSE(controls->areControlsShown());
    advance(15s);
    fly();
    const std::vector<int> used = flying->flyingRows();
    EXPECT_TRUE(std::ranges::count(used, 0) && std::ranges::count(used, rows - 1)) << "every row, bars gone";

    // Back come the bars: what still flies under them is hidden there.
    tap(room->player());
    ASSERT_TRUE(controls->areControlsShown());
    QImage painted(flying->size() * 2, QImage::Format_ARGB32_Premultiplied);
    painted.setDevicePixelRatio(2);
    painted.fill(Qt::transparent);
    flying->render(&painted, {}, {}, QWidget::DrawChildren);
    const QRect open = flying->openBand();
    int inked = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            if (qAlpha(painted.pixel(x, y)) == 0)
                continue;
            ++inked;
            const QPoint point(x / 2, y / 2);
            EXPECT_TRUE(open.contains(point)) << "a line painted at " << point.x() << "," << point.y();
            if (!open.contains(point))
                return;
        }
    }
    EXPECT_GT(inked, 0) << "the lines between the bars still show";
}

TEST_F(GameRoomTest, SignedInElsewhereTheGameRoomLetsTheChatGo) {
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(joined());
    chat.push(kGameRoom, {{"cmdid", "error"}, {"code", 59}});
    drain();
    advance(1min);
    EXPECT_EQ(chat.clientsIn(kGameRoom), 0) << "no reconnection from this room";
    EXPECT_TRUE(BarrageTool::shared().roomId().isEmpty()) << "the chat forgot the room";
    BarrageTool::shared().parsePacketData(
        {{"cmdid", "chatmessage"}, {"fromuid", "800004"}, {"fromname", "小鱼"}, {"content", "迟到的"}});
    settle();
    EXPECT_EQ(linesOf(room, ChatLineKind::Chat), 0u) << "the room no longer listens";
    EXPECT_TRUE(room->player()->isPlaying()) << "the video goes on";
}

TEST_F(GameRoomTest, TheKeywordRainFallsBelowTheSignInGate) {
    PlayController* room = enter(kGameRoom);
    ASSERT_TRUE(joined());
    ASSERT_TRUE(waitUntil([room] { return room->roomInfo() != nullptr; }));
    Router::shared().open(pages::loginGate, "请先登录");
    settle();
    chat.push(kGameRoom,
              {{"cmdid", "chatmessage"}, {"fromuid", "800004"}, {"fromname", "小鱼"}, {"content", "红包"}});
    ASSERT_TRUE(waitUntil([room] { return room->keywordRain()->isShowing(); }));
    advance(500ms);
    EXPECT_TRUE(coveredByPopup(room->keywordRain()));
}

}  // namespace
}  // namespace rovane
