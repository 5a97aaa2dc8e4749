#include "Account/Model/AccountProfile.h"
#include "Activity/View/RVActivityGuessView.h"
#include "Activity/View/RVGuessResController.h"
#include "Activity/View/RVGuessTableViewCell.h"
#include "Activity/View/RVGuessView.h"
#include "App/State/RVSession.h"
#include "Support/AppTest.h"
#include "Support/StagePage.h"
#include "Ui/Label.h"
#include "Ui/ListView.h"

namespace rovane {
namespace {

using namespace std::chrono_literals;
using Mark = RVGuessClickItem::Mark;

class QuizViewsTest : public AppTest {
protected:
    void SetUp() override {
        launch();
        signIn();
        stage = open<StagePage>();
    }

    void setCoins(qint64 coins) {
        Wallet::takeBalances({.gold = RVSession::shared().user().rich.gold, .coin = {coins}});
    }

    StagePage* stage = nullptr;
};

TEST_F(QuizViewsTest, AnEndedQuizMarksItsWinnerOrBothSidesVoid) {
    struct Case {
        int status;
        int answer;
        qint64 user1, user2;
        Mark left, right;
    };
    const Case cases[] = {
        {1, 0, 1000, 0, Mark::Staked, Mark::None}, {3, 1, 0, 500, Mark::Winner, Mark::None},
        {4, 2, 0, 500, Mark::None, Mark::Winner},  {3, 0, 200, 0, Mark::Void, Mark::Void},
        {3, 7, 0, 0, Mark::Void, Mark::Void},
    };
    auto* cell = stage->put<RVGuessTableViewCell>({0, 80, 270, 115});
    for (const Case& test : cases) {
        RVGuessItemModel quiz{.ID = "1",
                              .total1 = "1200",
                              .percent1 = "40",
                              .status = test.status,
                              .user1 = test.user1,
                              .user2 = test.user2};
        quiz.answer = test.answer;
        cell->configCell(&quiz);
        EXPECT_EQ(cell->leftItem()->type(), test.left) << test.status << " " << test.answer;
        EXPECT_EQ(cell->rightItem()->type(), test.right) << test.status << " " << test.answer;
    }
    RVGuessItemModel won{
        .ID = "1", .answer = 1, .total1 = "1200", .percent1 = "40", .status = 3, .user2 = 500};
    cell->configCell(&won);
    settle();
    EXPECT_TRUE(shows("1200(40%)"));
    EXPECT_TRUE(shows("已投注 500")) << "the stake line stays beside the winner's mark";
    int picked = 0;
    QObject::connect(cell, &RVGuessTableViewCell::clikeCellItem, [&picked] { ++picked; });
    tap(cell->leftItem());
    tap(cell->rightItem());
    EXPECT_EQ(picked, 0) << "an ended quiz takes no pick";
}

TEST_F(QuizViewsTest, TheCountdownLineFollowsTheStatus) {
    auto* cell = stage->put<RVGuessTableViewCell>({0, 80, 270, 115});
    struct Case {
        int status;
        qint64 left;
        qint64 stake;
        QString line;
    };
    const Case cases[] = {{1, 3662, 0, "剩余下注时间: 1:1:01"},
                          {1, 66, 0, "剩余下注时间: 1:05"},
                          {1, 1, 0, "已截止下注"},
                          {2, 900, 0, "已截止下注"},
                          {3, 0, 0, "竞猜已结束"},
                          {4, 0, 100, "竞猜已结束 奖励将在2分钟后结算"}};
    for (const Case& test : cases) {
        RVGuessItemModel quiz{
            .ID = "1", .status = test.status, .countdownStop = test.left, .user1 = test.stake};
        cell->configCell(&quiz);
        cell->updateEndTime();
        EXPECT_EQ(cell->countDownText(), test.line);
        EXPECT_EQ(quiz.countdownStop, test.left - 1);
    }
    RVGuessItemModel strange{.ID = "1", .status = 9};
    cell->configCell(&strange);
    cell->updateEndTime();
    EXPECT_EQ(cell->countDownText(), "竞猜已结束 奖励将在2分钟后结算") << "an unknown status leaves the line";
}

TEST_F(QuizViewsTest, TheBetBarStakesWhatTheBalanceCovers) {
    auto* bar = stage->put<RVGuessBottomView>({0, 200, 270, 60});
    std::vector<qint64> staked;
    QObject::connect(bar, &RVGuessBottomView::payCoinCount,
                     [&staked](qint64 amount) { staked.push_back(amount); });
    setCoins(10'000);
    bar->updateCoin();
    settle();
    EXPECT_TRUE(shows("洛凡币  10000"));
    EXPECT_EQ(bar->payCount(), 100) << "the first amount is chosen";
    tap("1万");
    tap("确定");
    setCoins(9'999);
    tap("确定");
    EXPECT_TRUE(shows("余额不足,下注失败"));
    EXPECT_EQ(staked, std::vector<qint64>{10'000});
    EXPECT_EQ(bar->payCount(), 10'000) << "the amount stays";
}

TEST_F(QuizViewsTest, ThePickIsOneAnswerOfOneOpenQuiz) {
    auto* drawer = stage->put<RVGuessView>({});
    drawer->show(true, false);
    drawer->setDataArr({{.ID = "1", .question = "甲", .status = 1, .countdownStop = 60},
                        {.ID = "2", .question = "乙", .status = 1, .countdownStop = 60},
                        {.ID = "3", .question = "丙", .status = 2}});
    settle();
    const auto card = [drawer](int row) {
        return dynamic_cast<RVGuessTableViewCell*>(drawer->tableView()->cellAt({0, row}));
    };
    tap(card(0)->leftItem());
    tap(card(1)->rightItem());
    EXPECT_FALSE(card(0)->leftItem()->isSelected()) << "one frame at a time";
    EXPECT_TRUE(card(1)->rightItem()->isSelected());
    tap(card(2)->leftItem());
    ASSERT_TRUE(drawer->pick());
    EXPECT_EQ(drawer->pick()->ID, "2") << "a closed quiz takes no pick";

    drawer->setDataArr({{.ID = "2", .status = 1, .countdownStop = 30}, {.ID = "1", .status = 1}});
    settle();
    EXPECT_TRUE(card(0)->rightItem()->isSelected()) << "the pick stays framed on its quiz";
    drawer->setDataArr({{.ID = "1", .status = 1}});
    EXPECT_FALSE(drawer->pick()) << "a list without the picked quiz drops the pick";

    tapAt(stage->mapToGlobal(QPoint(20, 300)));
    EXPECT_FALSE(drawer->isShown()) << "a tap beside the body hides the drawer";
}

TEST_F(QuizViewsTest, TheResultCardTellsWonLostOrVoid) {
    struct Case {
        QString title;
        int result;
        qint64 amount;
        QString line;
        QString note;
    };
    const Case cases[] = {
        {"竞猜结果", 1, 0, "赢 0", "如果有异议请联系主播，奖励将在2分钟后结算"},
        {"竞猜结果", 2, 1000, "输 1000", "如果有异议请联系主播，奖励将在2分钟后结算"},
        {"竞猜结果", 3, 1000, "该竞猜流局，洛凡币已退回", "如果有异议请联系主播，奖励将在2分钟后结算"},
        {"竞猜结果修改", 4, 1000, "", "您参与的竞猜已更改结果,如有异议请联系主播"},
    };
    for (const Case& test : cases) {
        RVGuessResController card(
            {.title = test.title, .question = "谁赢", .result = test.result, .amount = test.amount});
        EXPECT_EQ(card.resultText(), test.line);
        EXPECT_TRUE(std::ranges::any_of(card.findChildren<Label*>(),
                                        [&](Label* label) { return label->text() == test.note; }));
    }
}

TEST_F(QuizViewsTest, TheActivityCardShowsTwoOptionsAndEndsItsCount) {
    auto* card = stage->put<RVActivityGuessView>({0, 200, 450, 70});
    RVActivityGuessModel model{.title = "活动", .optionNameArray = {"红", "蓝"}, .delayClose = 5};
    card->setModel(model);
    EXPECT_EQ(card->leftText(), "红 0%");
    card->refreshData({"70%"});
    EXPECT_EQ(card->rightText(), "蓝 0%") << "a missing share reads as unknown";
    card->refreshData({"70%", "30%"});
    EXPECT_EQ(card->rightText(), "蓝 30%");
    EXPECT_FALSE(card->closeBtn()->isVisible());
    advance(5s);
    EXPECT_TRUE(card->closeBtn()->isVisible());

    RVActivityGuessView three;
    three.setModel({.optionNameArray = {"a", "b", "c"}, .optionCntArray = QStringList{"1", "2", "3"}});
    EXPECT_EQ(three.leftText(), "");

    RVActivityGuessView late;
    late.setLefttm(0);
    EXPECT_EQ(late.timerText(), "竞猜已结束") << "no time left ends the quiz at once";
    RVActivityGuessView far;
    far.setLefttm(1'000'000'000'000);
    advance(1s);
    EXPECT_FALSE(far.timerText().isEmpty());

    std::vector<RVActivityGuessView::Tap> taps;
    QObject::connect(card, &RVActivityGuessView::clickBlk,
                     [&taps](RVActivityGuessView::Tap tap) { taps.push_back(tap); });
    card->bettingBtnRefreshed(true);
    tap(card->rightBtn());
    tap(card->themeBtn());
    tap(card->closeBtn());
    EXPECT_EQ(taps, std::vector{RVActivityGuessView::Tap::Close}) << "a chosen side takes no other tap";
}

}  // namespace
}  // namespace rovane
