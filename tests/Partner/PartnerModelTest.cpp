#include "Partner/Model/RVPresentWebTool.h"
#include "Partner/Model/RVSgsModels.h"

#include <gtest/gtest.h>

namespace rovane {
namespace {

TEST(PartnerModelTest, CountSettersClampToTheGoalAndOnlyMoveTheStateForward) {
    struct Case {
        const char* name;
        void (RVSgsTarget::*setter)(qint64);
        qint64 RVSgsTarget::*count;
        qint64 actReward;
        int typeBefore;
        qint64 value;
        qint64 stored;
        qint64 goal;
        int typeAfter;
    };
    const std::vector<Case> cases{
        {"chat 9 is 5 and reached", &RVSgsTarget::setChatCounts, &RVSgsTarget::chatCounts, 0, 0, 9, 5, 5, 1},
        {"chat reached and claimed", &RVSgsTarget::setChatCounts, &RVSgsTarget::chatCounts, 5, 0, 9, 5, 5, 2},
        {"coin 0 keeps a reached task", &RVSgsTarget::setCoinCounts, &RVSgsTarget::coinCounts, 0, 1, 0, 0, 1,
         1},
        {"a negative count stays open", &RVSgsTarget::setGoldCounts, &RVSgsTarget::goldCounts, 0, 0, -3, -3,
         2, 0},
        {"3599 seconds are not enough", &RVSgsTarget::setWatchedSeconds, &RVSgsTarget::watchedSeconds, 0, 0,
         3599, 3599, 2, 0},
        {"5000 seconds are stored whole", &RVSgsTarget::setWatchedSeconds, &RVSgsTarget::watchedSeconds, 2, 0,
         5000, 5000, 2, 2},
    };
    for (const Case& test : cases) {
        RVSgsTarget target{.actReward = test.actReward, .targetType = test.typeBefore};
        (target.*test.setter)(test.value);
        EXPECT_EQ(target.*test.count, test.stored) << test.name;
        EXPECT_EQ(target.forwardTotal, test.goal) << test.name;
        EXPECT_EQ(target.targetType, test.typeAfter) << test.name;
    }
}

TEST(PartnerModelTest, TheStateReadsItsTasksAndTheSecondWatchStepReachesTheWatchTask) {
    const RVSgsOptModel state = RVSgsOptModel::fromJson(QJsonObject{
        {"isBind", true},
        {"curNum", "12"},
        {"chat", QJsonObject{{"chatCounts", 7}, {"actReward", 1}}},
        {"watch", QJsonObject{{"watchedSeconds", 100}}},
    });
    EXPECT_TRUE(state.isBind);
    EXPECT_EQ(state.curNum, 12);
    ASSERT_TRUE(state.chat);
    EXPECT_EQ(state.chat->chatCounts, 5);
    EXPECT_EQ(state.chat->targetType, RVSgsTarget::Reached);
    EXPECT_FALSE(state.gold) << "a task that the reply lacks is absent";

    RVSgsOptModel stepped = state;
    stepped.setTimeLevel(2);
    EXPECT_EQ(stepped.watch->watchedSeconds, 3600);
    EXPECT_EQ(stepped.watch->targetType, RVSgsTarget::Reached);
    RVSgsOptModel withoutWatch;
    withoutWatch.setTimeLevel(2);
    EXPECT_EQ(withoutWatch.timeLevel, 2);
}

TEST(PartnerModelTest, PrizesSplitAtACountOfNinetyNineThousand) {
    const auto prize = [](const char* key, qint64 count) {
        return QJsonObject{{"key", key}, {"name", key}, {"price", 5}, {"count", count}};
    };
    const auto [regular, evening] = splitRewards(QJsonObject{
        {"a", prize("always", 100000)}, {"b", prize("evening", 99999)}, {"c", prize("later", 5)}});
    ASSERT_EQ(regular.size(), 1U);
    EXPECT_EQ(regular[0].key, "always");
    ASSERT_EQ(evening.size(), 2U);
    EXPECT_EQ(evening[0].key, "evening");
    EXPECT_EQ(evening[1].key, "later");
    const auto [none, neither] = splitRewards(QJsonObject());
    EXPECT_TRUE(none.empty() && neither.empty());
}

RVPresentList packsOf(const std::vector<std::pair<const char*, const char*>>& packs) {
    RVPresentList list;
    for (const auto& [needTime, status] : packs)
        list.push_back({.name = "礼包", .status = status, .needTime = needTime});
    return list;
}

TEST(PartnerModelTest, TheCountDownStartsAtTheFirstPackNotYetDueAndMovesByTheGaps) {
    RVSgsLocalTimeInfo local(packsOf({{"600", "2"}, {"1800", "0"}, {"3600", "-1"}, {"7200", "-1"}}), 2000);
    EXPECT_EQ(local.leftChance, 1);
    EXPECT_EQ(local.currentIndex(), 2);
    EXPECT_EQ(local.leftTime, 1600);
    local.setCurrentIndex(3);
    EXPECT_EQ(local.leftTime, 3600) << "the gap to the pack before";
    local.setCurrentIndex(4);
    EXPECT_EQ(local.leftTime, 3600) << "past the end nothing moves";

    const RVSgsLocalTimeInfo allDue(packsOf({{"600", "0"}, {"1800", "0"}}), 5000);
    EXPECT_EQ(allDue.leftChance, 2);
    EXPECT_EQ(allDue.leftTime, 0);
}

TEST(PartnerModelTest, EachSecondCountsDownAndTheSecondAfterZeroEarnsThePack) {
    using Tick = RVSgsLocalTimeInfo::Tick;
    RVSgsLocalTimeInfo local(packsOf({{"600", "2"}, {"1800", "0"}, {"3600", "-1"}, {"7200", "-1"}}), 2000);
    for (int second = 0; second < 1600; ++second)
        ASSERT_EQ(local.tick(), Tick::Counting);
    EXPECT_EQ(local.leftTime, 0);
    EXPECT_EQ(local.leftChance, 1) << "a count at 0 is not yet earned";
    EXPECT_EQ(local.tick(), Tick::Earned);
    EXPECT_EQ(local.leftChance, 2);
    EXPECT_EQ(local.currentIndex(), 3);
    EXPECT_EQ(local.leftTime, 3600);
    for (int second = 0; second < 3600; ++second)
        local.tick();
    EXPECT_EQ(local.tick(), Tick::Ended) << "the last pack of the day";
    EXPECT_EQ(local.leftChance, 3);

    RVSgsLocalTimeInfo overdue(packsOf({{"600", "-1"}, {"1800", "-1"}}), 700);
    EXPECT_EQ(overdue.tick(), Tick::Earned) << "a pack whose time ran out before the list came is due";
    EXPECT_EQ(overdue.leftTime, 1200);
}

TEST(PartnerModelTest, AnAccountOfOnlyBlanksIsNone) {
    EXPECT_FALSE(RVSgsUserInfo{.account = "   "}.hasAccount());
    EXPECT_FALSE(RVSgsUserInfo{}.hasAccount());
    EXPECT_TRUE(RVSgsUserInfo{.account = "zhuge"}.hasAccount());
}

}  // namespace
}  // namespace rovane
