#include "Activity/View/RVActivityGuessView.h"
#include "Activity/View/RVGuessResController.h"
#include "Activity/View/RVGuessTableViewCell.h"
#include "Activity/View/RVGuessView.h"
#include "App/State/RVSession.h"
#include "Player/View/VideoPlayer.h"
#include "Room/View/PlayController.h"
#include "Room/View/RoomQuizzes.h"
#include "Support/ChatTest.h"
#include "Support/RequestOrder.h"
#include "Ui/ListView.h"
#include "sandbox/routes/Routes.h"

namespace rovane {
namespace {

using namespace std::chrono_literals;
using sandbox::kGameRoom;

constexpr auto kFirstQuiz = "9001";

/// The quizzes of the landscape game room, for a signed-in viewer.
class QuizTour : public ChatTest {
protected:
    ~QuizTour() override {
        quit();
        EXPECT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
    }

    /// In the game room, turned, with the player's controls showing.
    PlayController* enterTurned() {
        PlayController* room =
            open<PlayController>(RVRoomConfig{.ID = QString::number(kGameRoom), .title = "房间"});
        EXPECT_TRUE(waitUntil([] { return BarrageTool::shared().connectState() == BarrageState::SignedIn; }));
        settle();
        tap("全屏");
        settle();
        return room;
    }

    RVGuessView* drawer(PlayController* room) const { return room->player()->liveControl()->guessView(); }

    RVGuessTableViewCell* card(PlayController* room, int row) const {
        return dynamic_cast<RVGuessTableViewCell*>(drawer(room)->tableView()->cellAt({0, row}));
    }

    /// Signed in, in the turned room, with the drawer open.
    PlayController* openDrawer() {
        launch();
        signIn();
        PlayController* room = enterTurned();
        showControls(room);
        tap(find("竞猜"));
        settle();
        return room;
    }

    void showControls(PlayController* room) {
        if (!room->player()->liveControl()->areControlsShown()) {
            tap(room->player());
            settle();
        }
    }
};

TEST_F(QuizTour, TheViewerStakesOnAQuizAndSeesItWon) {
    launch();
    signIn();
    const RequestOrder issued;
    PlayController* room = enterTurned();
    EXPECT_GE(issued.positionOf("anchor/guess.list"), 0);
    EXPECT_LT(issued.positionOf("anchor/guess.list"), issued.positionOf("static/v2.1/room/"))
        << "the quizzes are asked for first";
    const qint64 coins = world.findAccount("demo")->coin;
    showControls(room);
    ASSERT_TRUE(shows("竞猜已开启点击参与竞猜")) << "the first time, a tip points at the quiz button";
    capture("room-quiz-button");
    tap(find("竞猜"));
    settle();
    ASSERT_TRUE(drawer(room)->isShown());
    EXPECT_TRUE(shows("直播竞猜"));
    EXPECT_FALSE(room->supportsOrientation(Orientation::Portrait))
        << "the player keeps turned while it shows";
    advance(1s);
    EXPECT_TRUE(shows("剩余下注时间: 9:58")) << textsInSight().join(" | ").toStdString();

    tap("确定");
    EXPECT_TRUE(shows("请先选择一个竞猜"));
    ASSERT_TRUE(card(room, 0));
    tap(card(room, 0)->leftItem());
    tap("1000");
    capture("room-quiz-drawer");
    tap("确定");
    settle();
    ASSERT_TRUE(waitUntil([&] { return shows("已投注 1000"); })) << "the next list carries the stake";
    EXPECT_TRUE(card(room, 0)->leftItem()->isSelected()) << "the pick stays on its open quiz";
    EXPECT_EQ(card(room, 0)->leftItem()->type(), RVGuessClickItem::Mark::Staked);
    EXPECT_EQ(world.findAccount("demo")->coin, coins - 1000);
    EXPECT_TRUE(waitUntil([&] { return shows(QString("洛凡币  %1").arg(coins - 1000)); }));

    sandbox::settleQuiz(sandbox, kGameRoom, kFirstQuiz, 1);
    ASSERT_TRUE(
        waitUntil([&] { return card(room, 0)->leftItem()->type() == RVGuessClickItem::Mark::Winner; }));
    settle();
    ASSERT_TRUE(inSight<RVGuessResController>()) << textsInSight().join(" | ").toStdString();
    EXPECT_EQ(card(room, 0)->leftItem()->type(), RVGuessClickItem::Mark::Winner);
    EXPECT_EQ(card(room, 0)->rightItem()->type(), RVGuessClickItem::Mark::None);
    EXPECT_EQ(inSight<RVGuessResController>()->resultText(), "赢 1000") << "a lone stake takes the pot";
    capture("room-quiz-result");
    tap(inSight<RVGuessResController>()->findChildren<Button*>().back());
    advance(1s);
    EXPECT_TRUE(shows("竞猜已结束 奖励将在2分钟后结算"));
}

// A quick double tap on the confirm stakes once, whether the first bet is still on its way at the second tap
// or already answered; the drawer takes the next bet once the answer has come, whichever it was.
TEST_F(QuizTour, AQuickSecondConfirmStakesOnce) {
    PlayController* room = openDrawer();
    ASSERT_TRUE(card(room, 0));
    tap(card(room, 0)->leftItem());
    tap("1000");
    const QString bet = "anchor/guess.betting";
    for (const bool answeredFirst : {false, true}) {
        SCOPED_TRACE(answeredFirst ? "answered before the second tap" : "on its way at the second tap");
        server.forgetRequests();
        server.hold(bet);
        tap("确定");
        drain();
        if (answeredFirst) {
            server.release(bet);
            settle();
        }
        advance(100ms);
        tap("确定");
        server.release(bet);
        settle();
        EXPECT_EQ(server.requests(bet).size(), 1u);
        advance(1s);
    }

    for (const auto& [end, answer] : {std::pair{"refused", sandbox::refused("竞猜已封盘")},
                                      std::pair{"lost", sandbox::Response{.broken = true}}}) {
        SCOPED_TRACE(end);
        server.override(bet, answer);
        tap("确定");
        settle();
        server.restore(bet);
        server.forgetRequests();
        advance(1s);
        tap("确定");
        settle();
        EXPECT_EQ(server.requests(bet).size(), 1u) << "confirmed again once the last bet had ended";
        advance(1s);
    }
}

TEST_F(QuizTour, ANewListWithoutThePickedQuizDropsThePick) {
    PlayController* room = openDrawer();
    ASSERT_TRUE(card(room, 1));
    tap(card(room, 1)->rightItem());
    ASSERT_TRUE(drawer(room)->pick());
    sandbox::stopQuiz(sandbox, kGameRoom, "9002");
    sandbox::pushQuizList(sandbox, kGameRoom);
    ASSERT_TRUE(waitUntil([&] { return !drawer(room)->pick(); })) << "its quiz closed";
    tap("确定");
    EXPECT_TRUE(shows("请先选择一个竞猜"));
    EXPECT_TRUE(server.requests("anchor/guess.betting").empty());
}

TEST_F(QuizTour, AViewerWhoSignedOutIsAskedToSignInAgainForTheDrawer) {
    launch();
    signIn();
    PlayController* room = enterTurned();
    RVSession::shared().resetUserData();
    settle();
    showControls(room);
    tap(find("竞猜"));
    settle();
    EXPECT_TRUE(shows("登录以后可以参与竞猜哦~"));
    EXPECT_FALSE(drawer(room)->isShown());
}

TEST_F(QuizTour, AnActivityQuizTakesOneVoteAndLeavesAfterItsStop) {
    launch();
    signIn();
    PlayController* room = enterTurned();
    sandbox::startActivityQuiz(sandbox, kGameRoom, 65);
    ASSERT_TRUE(waitUntil([&] { return room->quizzes().actGuessView() != nullptr; }));
    RVActivityGuessView* card = room->quizzes().actGuessView();
    settle();
    EXPECT_EQ(card->leftText(), "红队 50%");
    advance(1s);
    EXPECT_EQ(card->timerText(), "01:04");
    advance(4s);
    capture("room-activity-quiz");
    tap(card->leftBtn());
    ASSERT_TRUE(waitUntil([&] { return card->leftBtn()->isSelected(); })) << "the answer marks the side";
    EXPECT_TRUE(shows("投票成功"));
    ASSERT_TRUE(waitUntil([&] { return card->leftText() == "红队 100%"; }));
    tap(card->rightBtn());
    settle();
    EXPECT_FALSE(card->rightBtn()->isSelected()) << "one vote";

    sandbox::stopActivityQuiz(sandbox);
    ASSERT_TRUE(waitUntil([&] { return card->timerText() == "竞猜已结束"; }));
    EXPECT_TRUE(waitUntil([] { return shows("竞猜已结算，奖励已发放"); }));
    advance(2s);
    EXPECT_EQ(room->quizzes().actGuessView(), nullptr);
}

}  // namespace
}  // namespace rovane
