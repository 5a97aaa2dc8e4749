#include "Account/Model/UserTool.h"
#include "Activity/Model/LotteryChances.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "Records/RVColorBrgInfo.h"
#include "Records/RVUser.h"
#include "Support/AppTest.h"
#include "User/Model/RVUserLevelTool.h"

namespace rovane {
namespace {

TEST(UserTest, ReadsAnyReplyAndStartsWithTheApplicationUnknown) {
    const RVUser fresh;
    EXPECT_EQ(fresh.applyStauts, -1);
    EXPECT_EQ(fresh.applyLevel, 1);
    EXPECT_TRUE(fresh.isTryLive());

    const RVUser user = RVUser::fromJson(QJsonObject{
        {"uid", 9001},
        {"nickname", QJsonValue::Null},
        {"istrust", 5},
        {"loginType", "2"},
        {"bindMobile", "null"},
        {"rich", QJsonObject{{"gold", QJsonObject{{"count", "120"}}}, {"coin", 7}}},
        {"slevel", "broken"},
        {"role", QJsonObject{{"level", QJsonObject{{"level", 12}, {"percent", 40}}}}},
    });
    EXPECT_EQ(user.uid, "9001");
    EXPECT_EQ(user.nickname, "");
    EXPECT_TRUE(user.istrust);
    EXPECT_EQ(user.loginType, LoginType::WeChat);
    EXPECT_FALSE(user.isBindMobile());
    EXPECT_EQ(user.rich.gold.count, 120);
    EXPECT_EQ(user.rich.coin.count, 0);
    EXPECT_EQ(user.slevel.pos, 0);
    EXPECT_EQ(user.role.level.level, 12);
    EXPECT_DOUBLE_EQ(user.role.level.percent, 0.4);
    EXPECT_EQ(RVUser::fromJson(QJsonArray{1, 2}).uid, "");
}

TEST(UserTest, TheApplicationStatusSetsTheLevelButAStoredLevelStands) {
    struct Case {
        int status;
        int level;
    };
    for (const Case& each : std::vector<Case>{{1, 2}, {3, 2}, {0, 1}, {2, 1}, {-1, 1}}) {
        RVUser user;
        user.setApplyStauts(each.status);
        EXPECT_EQ(user.applyLevel, each.level) << each.status;
        EXPECT_EQ(RVUser::fromJson(QJsonObject{{"applyStauts", each.status}}).applyLevel, each.level);
    }

    RVUser stored;
    stored.setApplyStauts(1);
    stored.applyLevel = 0;
    const RVUser loaded = RVUser::fromJson(stored.toJson());
    EXPECT_EQ(loaded.applyStauts, 1);
    EXPECT_EQ(loaded.applyLevel, 0);
}

TEST(UserTest, OnlyAnAnchorAtLevelZeroOrTwoMayNotTryLive) {
    for (const auto& [isAnchor, level, tries] : {std::tuple{false, 0, true},
                                                 {false, 2, true},
                                                 {true, 0, false},
                                                 {true, 2, false},
                                                 {true, 1, true},
                                                 {true, 3, true}}) {
        RVUser user{.isAnchor = isAnchor};
        user.applyLevel = level;
        EXPECT_EQ(user.isTryLive(), tries) << isAnchor << level;
    }
    const RVUser user{.avatar = "http://a/1.jpg"};
    EXPECT_EQ(user.avatarIcon(), "http://a/1.jpg-big");
    EXPECT_EQ(user.avatarCover(), "http://a/1.jpg-sbig");
}

TEST(UserTest, WatchingEarnsThreeSlotChancesAndThenStopsCounting) {
    RVLotteryInfo lottery{.chance = 0, .totalChance = 0, .lefttime = 2};
    EXPECT_TRUE(lottery.countDown());
    EXPECT_TRUE(lottery.countDown());
    EXPECT_EQ(lottery.lefttime, 0);
    EXPECT_EQ(lottery.chance, 0) << "the chance comes on the second after zero";
    struct Earned {
        int chance, totalChance, lefttime;
        bool goesOn;
    };
    for (const Earned& earned :
         {Earned{1, 1, 1500, true}, Earned{2, 2, 1800, true}, Earned{3, 3, -1, false}}) {
        lottery.lefttime = 0;
        EXPECT_EQ(lottery.countDown(), earned.goesOn) << earned.totalChance;
        EXPECT_EQ(lottery.chance, earned.chance);
        EXPECT_EQ(lottery.totalChance, earned.totalChance);
        EXPECT_EQ(lottery.lefttime, earned.lefttime);
    }
}

TEST(ColorBarrageTest, LinesSentEarnColoursAndRanksTheRest) {
    RVColorBrgInfo rights;
    const auto reasons = [&] {
        QStringList found;
        for (int color = 0; color <= 7; ++color)
            found += rights.checkCanUseBrg(static_cast<BarrageColor>(color));
        return found;
    };
    EXPECT_EQ(reasons(),
              (QStringList{"", "需要发送20条弹幕", "需要发送50条弹幕", "需要发送100条弹幕",
                           "进入周榜/总榜才能使用", "白金以上才能使用", "只有房管/超管才能使用", ""}));
    for (const auto& [lines, level] : {std::pair{19, 0}, {20, 1}, {49, 1}, {50, 2}, {100, 3}, {5000, 3}}) {
        rights.totalCnt = lines;
        rights.checkMsgCnt();
        EXPECT_EQ(rights.brgLevel, level) << lines;
    }
    rights.canPink = true;
    rights.checkLoginMsgCntLoginInfo(QJsonObject{{"data", QJsonArray{QJsonObject{{"permission", "10"}}}}}, 4);
    EXPECT_EQ(reasons(), QStringList(8, ""));
    rights.checkLoginMsgCntLoginInfo(QJsonObject{{"data", QJsonArray{QJsonObject{{"permission", 9}}}}}, 3);
    EXPECT_EQ(reasons().mid(5, 2), (QStringList{"白金以上才能使用", "只有房管/超管才能使用"}));
    rights.checkLoginMsgCntLoginInfo(QJsonObject{{"data", "none"}}, 0);
    EXPECT_FALSE(rights.canRed);
}

TEST(LevelToolTest, NamesPicturesAndFireworksByLevel) {
    EXPECT_EQ(RVUserLevelTool::tierName(1), "青铜");
    EXPECT_EQ(RVUserLevelTool::tierName(9), "创世神");
    EXPECT_EQ(RVUserLevelTool::tierName(10), "");
    EXPECT_EQ(RVUserLevelTool::getSLevelImgWithPos(0, 3, false), "");
    EXPECT_TRUE(RVUserLevelTool::getSLevelImgWithPos(4, 3, false).startsWith("ic_level_me"));
    QStringList guards;
    for (int level = 0; level <= 8; ++level)
        guards += RVUserLevelTool::getLittelGuardIcon(level);
    EXPECT_EQ(guards, (QStringList{"", "ic_pingming", "ic_jianshi", "ic_qishi", "ic_bojue", "ic_houjue",
                                   "ic_gongjue", "ic_guowang", ""}));

    std::vector<std::pair<int, qint64>> fireworks;
    for (const FireworkOffer& offer : RVUserLevelTool::getFireworkArray())
        fireworks.emplace_back(offer.fireworkId, offer.gold);
    EXPECT_EQ(fireworks, (std::vector<std::pair<int, qint64>>{
                             {2, 2000}, {3, 5000}, {4, 10000}, {5, 20000}, {6, 30000}, {7, 40000}, {8, 0}}));
    EXPECT_EQ(RVUserLevelTool::getFireworkArray().back().iconURL, "firework_9");
}

using WealthTest = AppTest;

TEST_F(WealthTest, TheWealthIsFetchedOnlyForAUser) {
    launch();
    bool called = false;
    UserTool::userRichUpdate({.owner = &RVGlobalObject::shared(), .failure = [&] { called = true; }});
    drain();
    EXPECT_FALSE(called);
    EXPECT_TRUE(server.requests("user/rich.get").empty());

    signIn();
    world.findAccount("demo")->gold = 12;
    UserTool::userRichUpdate(
        {.owner = &RVGlobalObject::shared(), .success = [&](const Json&) { called = true; }});
    drain();
    EXPECT_TRUE(called);
    EXPECT_EQ(RVSession::shared().user().rich.gold.count, 12);
}

TEST_F(WealthTest, AChatAvatarIsFoundByTheDigestOfItsUser) {
    launch();
    EXPECT_EQ(MPUserTool::getUserAvatar("9001", "3"), world.avatarUrl(9001, "3") + "-medium");
}

}  // namespace
}  // namespace rovane
