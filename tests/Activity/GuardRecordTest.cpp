#include "Activity/Model/RVUserGuardModel.h"

#include <gtest/gtest.h>

namespace rovane {
namespace {

TEST(GuardRecordTest, AGuardThatRanOutOffersOpeningAgain) {
    const auto record = [](const QJsonValue& remaining) {
        return RVUserGuardModel::fromJson(QJsonObject{{"roomid", 100},
                                                      {"anchorname", "老猫"},
                                                      {"level", "3"},
                                                      {"remaintime", remaining},
                                                      {"endtime", 1}});
    };
    EXPECT_EQ(record(0).withoutExpiredLevel().level, 0);
    EXPECT_EQ(record(QJsonValue::Null).withoutExpiredLevel().level, 0);
    EXPECT_EQ(record(-5).withoutExpiredLevel().roomid, "100");
    EXPECT_EQ(record(86'400).withoutExpiredLevel().level, 3);
    EXPECT_EQ(record(0).anchorname, "老猫");
}

}  // namespace
}  // namespace rovane
