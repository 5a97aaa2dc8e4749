#include "Activity/Model/LotteryChances.h"
#include "Activity/Model/RVTaskModel.h"
#include "Activity/Model/RVUserGuardModel.h"
#include "Records/RVRoomInfo.h"
#include "Records/RVUser.h"
#include "Support/AppTest.h"

namespace rovane {
namespace {

/// The same object with every value, at every depth, replaced by `odd`.
QJsonObject spoiled(const QJsonObject& object, const QJsonValue& odd) {
    QJsonObject copy;
    for (auto entry = object.begin(); entry != object.end(); ++entry)
        copy[entry.key()] = entry->isObject() ? QJsonValue(spoiled(entry->toObject(), odd)) : odd;
    return copy;
}

using BadInputTest = AppTest;

TEST_F(BadInputTest, EveryRecordReadsOddValuesAsEmptyOnes) {
    QJsonObject info = world.infoJson(world.room(100));
    info["flashvars"] = QJsonObject{{"cdns", "x"}, {"Servers", "x"}, {"VideoLevels", "x"}};
    info["share"] = QJsonObject{{"title", "x"}};
    const QJsonObject user = world.userJson(*world.findAccount("demo"));
    const QJsonObject task{{"id", 1}, {"progress", QJsonObject{{"current", 1}, {"total", 2}}}, {"status", 1}};
    const QJsonObject guard{{"roomid", "1"}, {"level", 2}, {"remaintime", 3}, {"endtime", 4}};

    for (const QJsonValue& odd :
         {QJsonValue(QJsonValue::Null), QJsonValue(QJsonArray{1, "2"}), QJsonValue(QJsonObject{{"a", 1}}),
          QJsonValue("不是数字"), QJsonValue(1e300), QJsonValue(-1e300), QJsonValue(true),
          QJsonValue("%%%%")}) {
        const RVRoomInfo room = RVRoomInfo::fromJson(spoiled(info, odd));
        EXPECT_FALSE(room.flashvars.cdnsConfig);
        EXPECT_TRUE(room.flashvars.servers.empty());
        const RVRoomItem item = RVRoomItem::fromJson(spoiled(info, odd));
        EXPECT_FALSE(item.preloadCdn());
        RVUser::fromJson(spoiled(user, odd));
        RVTaskModel::fromJson(spoiled(task, odd));
        RVUserGuardModel::fromJson(spoiled(guard, odd));
        RVLotteryInfo::fromJson(spoiled(QJsonObject{{"chance", 1}, {"lefttime", 2}}, odd));
    }
    const RVUser huge = RVUser::fromJson(spoiled(user, 1e300));
    EXPECT_GE(huge.rich.gold.count, qint64{9'000'000'000'000'000'000}) << "clamped, not wrapped";
    EXPECT_EQ(huge.slevel.pos, std::numeric_limits<int>::max());
    const RVUser empty = RVUser::fromJson(spoiled(user, QJsonArray{}));
    EXPECT_EQ(empty.uid, "");
    EXPECT_EQ(empty.nickname, "");
    EXPECT_EQ(empty.applyStauts, -1);
    EXPECT_EQ(empty.applyLevel, 1);
}

}  // namespace
}  // namespace rovane
