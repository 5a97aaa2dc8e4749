#include "Pay/Model/RVAccountRecords.h"

#include <gtest/gtest.h>

namespace rovane {
namespace {

RVRechargeLogModel rechargeAt(const QString& dateline) {
    return RVRechargeLogModel::fromJson(QJsonObject{{"dateline", dateline}, {"orderId", dateline}});
}

TEST(AccountRecordsTest, DaysKeepTheirFirstPlaceAndRecordsRunNewestFirst) {
    const std::vector<RVRechargeLogModel> records{
        rechargeAt("2017-03-05 09:30:00"), rechargeAt("2017-03-04 08:00:00"),
        rechargeAt("2017-03-05 21:07:33"), rechargeAt(""),
        rechargeAt("2017-03-05"),          rechargeAt("2017-03-04 23:00:00")};
    const std::vector<RecordDay> days = recordDays<RVRechargeLogModel>(records, &RVRechargeLogModel::time);
    ASSERT_EQ(days.size(), 2u) << "records without a readable time are left out";
    EXPECT_EQ(days[0].day, "2017-03-05");
    EXPECT_EQ(days[0].rows, std::vector({2, 0}));
    EXPECT_EQ(days[1].day, "2017-03-04");
    EXPECT_EQ(days[1].rows, std::vector({5, 1}));

    // Bets keep the order they came in.
    const auto betAt = [](qint64 updateTime) {
        return RVGuessListModel::fromJson(QJsonObject{{"updateTime", updateTime}});
    };
    const std::vector<RVGuessListModel> bets{betAt(1577671200), betAt(0), betAt(1577700000), betAt(-5)};
    const std::vector<RecordDay> betDays = recordDays(bets);
    ASSERT_EQ(betDays.size(), 1u);
    EXPECT_EQ(betDays[0].day, "2019-12-30") << "10:00 local time";
    EXPECT_EQ(betDays[0].rows, std::vector({0, 2}));
}

TEST(AccountRecordsTest, AGiftNameOfNullIsKeptAsNone) {
    EXPECT_FALSE(RVGiftUseLogModel::fromJson(QJsonObject{{"name", QJsonValue()}}).name);
    EXPECT_FALSE(RVGiftUseLogModel::fromJson(QJsonObject{}).name);
    EXPECT_EQ(RVGiftUseLogModel::fromJson(QJsonObject{{"name", "鲜花"}}).name, "鲜花");
}

}  // namespace
}  // namespace rovane
