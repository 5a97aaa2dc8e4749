#include "Activity/Model/RVUserGuardTool.h"

#include <gtest/gtest.h>

namespace rovane {
namespace {

using namespace RVUserGuardTool;

constexpr qint64 kDay = 86400;

RVUserGuardModel guardOf(int level, qint64 remaining) {
    return {.level = level, .remaintime = remaining};
}

TEST(GuardToolTest, LevelsOutsideTheTableAreUnknownAndPricedAsTheLowest) {
    EXPECT_EQ(guardName(0), "未知");
    EXPECT_EQ(guardName(8), "未知");
    EXPECT_EQ(guardName(5), "侯爵");
    EXPECT_EQ(guardPicName(0), "ic_pingmingshouhu");
    EXPECT_EQ(guardPicName(7), "ic_guowangshouhu");
    EXPECT_EQ(guardTypeWithTitle("骑士"), 3);
    EXPECT_EQ(guardTypeWithTitle("未知"), 1);
    EXPECT_EQ(guardTypeWithTitle(""), 1);
    for (const int level : {0, 9, -1}) {
        const GuardPayInfoModel row = guardPayInfo(level);
        EXPECT_EQ(row.monthGoldPay, 6000) << level;
        EXPECT_EQ(row.spendRMB, 60) << level;
        EXPECT_EQ(row.experience, 600) << level;
    }
    EXPECT_EQ(guardPayInfo(7).monthGoldPay, 6'660'000);
    for (int level = kLowestLevel; level <= kHighestLevel; ++level)
        EXPECT_EQ(guardPayInfo(level).monthGoldPay % kDaysInMonth, 0) << "a day costs whole gold";
}

TEST(GuardToolTest, EachLevelListsItsPrivilegesInOrder) {
    const auto titles = [](int level) {
        QStringList names;
        for (const GuardPrerogativeModel& row : getShowItemList(level))
            names << row.title;
        return names;
    };
    EXPECT_EQ(titles(1), QStringList({"独特勋章", "贵宾坐席"}));
    EXPECT_EQ(titles(0), titles(1));
    EXPECT_EQ(titles(2), QStringList({"独特勋章", "贵宾坐席", "凡娘表情", "进场特权", "贵宾特权"}));
    for (const int level : {3, 7, 12})
        EXPECT_EQ(titles(level).size(), 6) << level;
    EXPECT_EQ(getMedal(5).des, "开通立刻获得[侯爵]专属勋章");
    EXPECT_EQ(getShowItemList(7).back().des, "粉丝签到后在线主播额外获得[16000]金豆奖励");
    EXPECT_EQ(getSignin(3).des, "粉丝签到后在线主播额外获得[80]金豆奖励");
    EXPECT_EQ(getSignin(12).des, "粉丝签到后在线主播额外获得[0]金豆奖励");
}

TEST(GuardToolTest, AnUpgradeBuysWholeMonthsLessTheOldDaysWorth) {
    struct Case {
        const char* what;
        RVUserGuardModel guard;
        int target;
        int months;
        qint64 sholdPay, lastPay;
        const char* payDay;
    };
    const std::vector<Case> cases{
        {"30 days of 平民 to 剑士", guardOf(1, 30 * kDay), 2, 1, 69000, 63000, "30天"},
        {"365 days of 平民 to 剑士", guardOf(1, 365 * kDay), 2, 2, 138000, 65000, "60天"},
        {"a second of 剑士 counts as a day", guardOf(2, 1), 3, 1, 150000, 147700, "30天"},
        {"nothing left", guardOf(2, 0), 3, 0, 0, 10, "0天"},
        {"time below zero is none", guardOf(2, -kDay), 3, 0, 0, 10, "0天"},
        {"a credit that covers the months exactly costs the smallest charge", guardOf(2, 1500 * kDay), 3, 23,
         3'450'000, 10, "690天"},
    };
    for (const Case& test : cases) {
        const GuardPayInfoModel option = getCanPayGold(test.guard, test.target);
        EXPECT_EQ(option.buyMonth, test.months) << test.what;
        EXPECT_EQ(option.sholdPay, test.sholdPay) << test.what;
        EXPECT_EQ(option.lastPay, test.lastPay) << test.what;
        EXPECT_EQ(option.payDay, test.payDay) << test.what;
        EXPECT_EQ(option.level, test.target) << test.what;
        EXPECT_EQ(option.monthGoldPay, 0) << test.what;
    }
    EXPECT_EQ(getCanPayGold(guardOf(1, kDay), 3).payDesName, "骑士守护");
}

}  // namespace
}  // namespace rovane
