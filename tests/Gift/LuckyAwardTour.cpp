#include "Gift/Model/GiftCommands.h"
#include "Gift/View/RVAwardPopView.h"
#include "Network/Barrage/BarrageTool.h"
#include "Support/ChatTest.h"
#include "Support/StagePage.h"
#include "sandbox/DemoData.h"

namespace rovane {
namespace {

using sandbox::kGameRoom;

constexpr int kLuckyStar = 3;

TEST(LuckyAwardTest, ThreeKindsOfWinAtMostThenTheTotal) {
    struct Case {
        QJsonObject command;
        QString text;
    };
    const Case cases[] = {
        {{{"award", QJsonObject{{"1000", 2}}}, {"total", 2000}}, "2 个5倍金币\n你成功get 2000 枚金币!"},
        {{{"award", QJsonObject{{"300", "1"}, {"100", 4}, {" ", 9}}}, {"total", "700"}},
         "4 个0倍金币\n1 个1倍金币\n你成功get 700 枚金币!"},
        {{{"award", QJsonObject{{"200", 1}, {"400", 1}, {"600", 1}, {"800", 1}}}},
         "1 个1倍金币\n1 个2倍金币\n1 个3倍金币\n...你成功get  枚金币!"},
        {{{"award", "broken"}, {"total", 10}}, "你成功get 10 枚金币!"},
    };
    for (const Case& test : cases) {
        const StyledText text = RVAwardPopView::getAwardByDict(test.command);
        EXPECT_EQ(plainText(text), test.text);
    }
    EXPECT_EQ(RVAwardPopView::getAwardByDict(cases[0].command)[0].color, QColor(0x2A, 0xC1, 0xFF));
    EXPECT_EQ(RVAwardPopView::getAwardByDict(cases[0].command).back().color, QColor(Qt::red));
}

/// The game room's lucky gifts: some of them pay back fifty times their price.
class LuckyAwardTour : public ChatTest {
protected:
    LuckyAwardTour() {
        launch();
        signIn();
        open<StagePage>()->showDarkBackdrop(QColor(40, 44, 60), QColor(16, 18, 28));
        BarrageTool::shared().on("Gift.AprilAwardNotify", &listener, [this](const QJsonObject& command) {
            ++awards;
            RVAwardPopView::show(command);
        });
        enter(BarrageTool::shared(), roomInfo(kGameRoom));
    }

    int awards = 0;
};

TEST_F(LuckyAwardTour, ALuckyGiftThatWinsShowsTheCard) {
    const qint64 gold = sandbox.world.findAccount("demo")->gold;
    int sent = 0;
    while (awards == 0 && sent < 50) {
        ASSERT_TRUE(GiftCommands::sendGift(BarrageTool::shared(), kLuckyStar, 10));
        ++sent;
        settle();
    }
    ASSERT_EQ(awards, 1);
    EXPECT_TRUE(shows("倍金币"));
    capture("lucky-award");
    EXPECT_GT(sandbox.world.findAccount("demo")->gold, gold - sent * 1000) << "the award was paid";
    tap("确定");
    EXPECT_FALSE(shows("倍金币"));
}

}  // namespace
}  // namespace rovane
