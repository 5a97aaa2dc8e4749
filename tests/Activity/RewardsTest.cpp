#include "Activity/Model/RVGoldEggModel.h"
#include "Activity/View/RVBonusView.h"
#include "Activity/View/RVGoldEggTool.h"
#include "Activity/View/RVMoreActivityViewController.h"
#include "Activity/View/RVSlotsView.h"
#include "Activity/View/RVTaskController.h"
#include "Support/AppTest.h"

namespace rovane {
namespace {

using RewardsTest = AppTest;

TEST(TaskRules, TheLevelUpCardShowsOnReachingFiveAndOnEveryChangeAboveIt) {
    const struct {
        qint64 before, after;
        bool shows;
    } cases[]{{4, 5, true},  {3, 4, false}, {1, 7, true}, {6, 7, true},
              {7, 7, false}, {6, 4, true},  {0, 0, false}};
    for (const auto& step : cases)
        EXPECT_EQ(RVTaskController::showsLevelUp(step.before, step.after), step.shows)
            << step.before << " to " << step.after;
}

TEST(TaskRules, TheRewardTextLeavesOutWhatIsZero) {
    EXPECT_EQ(RVTaskController::createAwardString({.gold = 100, .experience = 20}), "100金币 , 20经验值");
    EXPECT_EQ(RVTaskController::createAwardString({.gold = 100}), "100金币 , ");
    EXPECT_EQ(RVTaskController::createAwardString({.coin = 5, .experience = 1}), "5洛凡币 , 1经验值");
}

TEST(ActivityCentre, TheCardShowsTheDayTheActivityEnds) {
    EXPECT_EQ(RVMoreActivityViewController::endText("2026-07-20 23:59:59"), "2026-07-20 结束");
    EXPECT_EQ(RVMoreActivityViewController::endText("2026-07-20 "), "2026-07-20 结束");
    EXPECT_EQ(RVMoreActivityViewController::endText("2026-07"), "2026-07")
        << "a short time is shown as it came";
    EXPECT_EQ(RVMoreActivityViewController::endText(""), "");
    EXPECT_NEAR(RVMoreActivityViewController::getCellHeight(320), 304 * 23.0 / 60 + 58, 0.01);
}

TEST(GoldEggModel, CommandsAreReadWithinBoundsAndOnlyForEggsAndEnvelopes) {
    const auto read = [](const char* text) { return RVGoldEggModel::fromJson(Json::parse(text).value()); };
    EXPECT_FALSE(read(R"({"cmdid":"active_come_santa","source":"santa","type":2})"));
    const auto egg = read(R"({"source":"sword","type":"2","lefttm":"300","nickname":"幸运金蛋"})");
    ASSERT_TRUE(egg);
    EXPECT_EQ(egg->source, RVGoldEggModel::Source::Egg);
    EXPECT_EQ(egg->type, RVGoldEggModel::CountingDown);
    EXPECT_EQ(egg->lefttm, 300);
    EXPECT_EQ(read(R"({"source":"bonus","lefttm":-5})")->lefttm, 0);
    EXPECT_EQ(read(R"({"source":"bonus","lefttm":1000000000000})")->lefttm, 24 * 3600);
}

TEST_F(RewardsTest, TheCountdownStopsAtZeroAndAnotherCommandGoesOnWithTheRunningOne) {
    RVBonusView point;
    RVBonusView land;
    RVGoldEggTool tool;
    tool.setRoomId("88");
    tool.setGlodModel(
        {.source = RVGoldEggModel::Source::Envelope, .type = RVGoldEggModel::CountingDown, .lefttm = 3});
    tool.setPointView(&point);
    tool.setLandView(&land);
    EXPECT_EQ(land.roomId(), "88") << "a view given after the room's id has it";
    EXPECT_EQ(point.timeText(), "0:02");
    EXPECT_EQ(land.timeText(), "0:02");
    advance(5s);
    EXPECT_EQ(point.timeText(), "0:00");
    EXPECT_FALSE(tool.isCounting());

    tool.setGlodModel(
        *RVGoldEggModel::fromJson(Json::parse(R"({"source":"bonus","type":2,"lefttm":-5})").value()));
    tool.setPointView(&point);
    EXPECT_FALSE(tool.isCounting()) << "nothing is left to count";
    EXPECT_EQ(tool.model().lefttm, 0);

    tool.setGlodModel(
        {.source = RVGoldEggModel::Source::Envelope, .type = RVGoldEggModel::CountingDown, .lefttm = 10});
    tool.setPointView(&point);
    tool.setGlodModel(
        {.source = RVGoldEggModel::Source::Envelope, .type = RVGoldEggModel::CountingDown, .lefttm = 60});
    tool.setPointView(&point);
    advance(1s);
    EXPECT_EQ(point.timeText(), "0:59") << "one timer, which reads the new seconds";
    tool.setGlodModel({.source = RVGoldEggModel::Source::Envelope, .type = RVGoldEggModel::None});
    tool.setPointView(&point);
    EXPECT_FALSE(point.isVisible());
}

TEST_F(RewardsTest, TheReelsRollToEachNumberInTurnFromRightToLeft) {
    RVSlotsView reels;
    reels.charSize = {40, 60};
    reels.verticalMargin = 10;
    reels.horizontalMargin = 15;
    reels.resize(220, 60);
    std::vector<qint64> finished;
    int started = 0;
    QObject::connect(&reels, &RVSlotsView::slotsDidStart, [&] { ++started; });
    QObject::connect(&reels, &RVSlotsView::slotsDidFinish,
                     [&](qint64 number) { finished.push_back(number); });
    reels.setInteger(25);
    reels.setInteger(12345);
    EXPECT_EQ(started, 1) << "the second waits for the first";
    // The leftmost of four reels sets off after 0.6 s and passes at most 50 digits of 0.3 s.
    advance(12s);
    EXPECT_TRUE(finished.empty());
    advance(4s);
    ASSERT_EQ(finished, std::vector<qint64>{25});
    EXPECT_EQ(started, 2);
    advance(20s);
    EXPECT_EQ(finished, (std::vector<qint64>{25, 12345}));
    EXPECT_EQ(reels.shownText(), "12345") << "a fifth reel for the fifth digit";
}

}  // namespace
}  // namespace rovane
