#include "App/State/RVAPIConfig.h"
#include "Gift/Model/LikeCounter.h"
#include "Gift/Model/RVFireTool.h"
#include "Gift/Model/RVGiftModel.h"
#include "Gift/Model/WaitingFireworks.h"
#include "Support/AppTest.h"

namespace rovane {
namespace {

RVGiftModel gift(const QString& tid, qint64 price, const QString& name = "玫瑰") {
    return {.ID = tid, .tid = tid, .name = name, .price = price, .coinType = 1};
}

RVFireWorkModel firework(const QString& uid, qint64 lefttime, qint64 level = 2) {
    return {.uid = uid, .name = "小鹿", .lefttime = lefttime, .bp = level};
}

TEST(GiftModelTest, ReadsAGiftAndWritesTheSameKeysBack) {
    const QJsonObject json{{"id", 12},           {"tid", "3"},       {"name", "玫瑰"},
                           {"price", "100"},     {"coinType", 2},    {"description", "一束花"},
                           {"classifier", "朵"}, {"action", "送出"}, {"mobileimg", "/g/rose.png"}};
    const RVGiftModel read = RVGiftModel::fromJson(json);
    EXPECT_EQ(read.ID, "12");
    EXPECT_EQ(read.price, 100);
    EXPECT_EQ(read.desc, "一束花");
    EXPECT_EQ(read.icon, "");
    EXPECT_EQ(RVGiftModel::fromJson(read.toJson()), read);
    EXPECT_EQ(read.toJson()["description"], "一束花");
}

TEST(GiftModelTest, OnlyTheFirstGiftOfTypeFiveChangesForAFemaleAnchor) {
    Scope app;
    app.provide<RVAPIConfig>(
        QJsonObject{{"apiBaseUrl", "http://127.0.0.1:9"}, {"baseUrl", "http://127.0.0.1:9"}});
    const std::vector<RVGiftModel> list{gift("1", 10), gift("5", 500, "女朋友"), gift("5", 700, "女朋友")};
    for (const qint64 gender : {0, 2}) {
        std::vector<RVGiftModel> unchanged = list;
        EXPECT_EQ(RVGiftModel::genderGiftList(unchanged, gender), list);
    }
    std::vector<RVGiftModel> gifts = list;
    RVGiftModel::genderGiftList(gifts, 1);
    ASSERT_EQ(gifts.size(), 3u);
    EXPECT_EQ(gifts[0], list[0]);
    EXPECT_EQ(gifts[1].name, "男盆友");
    EXPECT_EQ(gifts[1].ID, "5");
    EXPECT_EQ(gifts[1].tid, "5");
    EXPECT_EQ(gifts[1].price, 6600);
    EXPECT_EQ(gifts[1].coinType, qint64(CoinType::Gold));
    EXPECT_TRUE(gifts[1].mobileimg.endsWith("/uploads/2016/10/giftmicon-2016101015385131802.png"));
    EXPECT_EQ(gifts[2], list[2]);
}

TEST(GiftModelTest, ThePriceIndexKeepsTheTypesOfItsFirstList) {
    Scope app;
    EXPECT_EQ(RVGiftHelper::getGiftPriceWithTid("1"), 0);
    RVGiftHelper::shared().refreshGiftArr({gift("1", 10), gift("2", 20), gift("2", 25)});
    EXPECT_EQ(RVGiftHelper::getGiftPriceWithTid("2"), 25);
    RVGiftHelper::shared().refreshGiftArr({gift("1", 15), gift("9", 90)});
    EXPECT_EQ(RVGiftHelper::getGiftPriceWithTid("1"), 15);
    EXPECT_EQ(RVGiftHelper::getGiftPriceWithTid("9"), 0);
}

TEST(GiftModelTest, AnIndexThatBeganEmptyStaysEmpty) {
    Scope app;
    RVGiftHelper::shared().refreshGiftArr({});
    RVGiftHelper::shared().refreshGiftArr({gift("1", 10)});
    EXPECT_EQ(RVGiftHelper::getGiftPriceWithTid("1"), 0);
}

TEST(FireToolTest, NamesAndSheetsOfTheLevels) {
    struct Case {
        qint64 level;
        QString name;
        QString sheet;
        qint64 frames;
    };
    const Case cases[] = {
        {2, "白银烟花", "firework_effect_2", 6},    {4, "白金烟花", "firework_effect_4", 7},
        {7, "王者烟花", "firework_effect_7", 10},   {8, "神烟花", "firework_effect_8", 10},
        {9, "创世神烟花", "firework_effect_8", 10}, {1, "未知烟花", "firework_effect_8", 10},
        {10, "未知烟花", "firework_effect_8", 10},
    };
    for (const Case& test : cases) {
        const RVFireWorkConfig config = RVFireTool::getFireWorkConfigWithBp(test.level);
        EXPECT_EQ(RVFireTool::getFireworkName(test.level), test.name) << test.level;
        EXPECT_EQ(config.configPng, test.sheet + ".png");
        EXPECT_EQ(config.configframeName, test.sheet + "_%d");
        EXPECT_EQ(config.totalCount, test.frames);
    }
}

TEST(FireToolTest, ANumberedUidBecomesItsTextAndCoinsComeBeforeGold) {
    const RVFireWorkModel model = RVFireWorkModel::fromJson(
        QJsonObject{{"uid", 7003}, {"roomid", 101}, {"lefttime", 30}, {"bp", 3}, {"name", "小鹿"}});
    EXPECT_EQ(model.uid, "7003");
    EXPECT_EQ(model.roomid, "101");
    EXPECT_EQ(model.lefttime, 30);

    const RVFireWorkResult both = RVFireWorkResult::fromJson(QJsonObject{{"coin", 3}, {"gold", 500}});
    EXPECT_EQ(both.amount(), 3);
    EXPECT_EQ(both.currency(), "洛凡币");
    const RVFireWorkResult none = RVFireWorkResult::fromJson(QJsonObject{});
    EXPECT_EQ(none.amount(), 0);
    EXPECT_EQ(none.currency(), "金币");

    const RVNotiModel notice = RVFireTool::fireworkNotice(RVFireWorkModel::fromJson(
        QJsonObject{{"name", "小鹿"}, {"ownername", "主播"}, {"bp", 9}, {"roomid", 101}}));
    EXPECT_EQ(notice.from + notice.action + notice.target + notice.desc,
              "小鹿在主播的直播间燃放了创世神烟花");

    const std::vector<RVUseFireworkModel> onSale = RVUseFireworkModel::onSale();
    ASSERT_EQ(onSale.size(), 7u);
    EXPECT_EQ(onSale[0].levelFor(9), 2);
    EXPECT_EQ(onSale[6].levelFor(9), 9);
    EXPECT_EQ(onSale[6].levelFor(8), 8);
}

TEST(WaitingFireworksTest, ASecondFireworkWithTheSameUidIsIgnored) {
    WaitingFireworks fireworks;
    EXPECT_EQ(fireworks.currentModel(), nullptr);
    EXPECT_TRUE(fireworks.add(firework("1", 5)));
    EXPECT_FALSE(fireworks.add(firework("1", 9)));
    ASSERT_EQ(fireworks.total(), 1);
    ASSERT_NE(fireworks.currentModel(), nullptr);
    EXPECT_EQ(fireworks.currentModel()->lefttime, 5);
}

TEST(WaitingFireworksTest, ATickStopsAtTheFirstThatRunsOutAndItCanStillBeFound) {
    WaitingFireworks fireworks;
    fireworks.add(firework("a", 5));
    fireworks.add(firework("b", 1));
    fireworks.tick();
    ASSERT_EQ(fireworks.total(), 1);
    EXPECT_EQ(fireworks.waiting()[0].lefttime, 5);
    EXPECT_EQ(fireworks.find("b")->lefttime, 0);
    fireworks.tick();
    EXPECT_EQ(fireworks.waiting()[0].lefttime, 4);

    EXPECT_TRUE(fireworks.remove("b"));
    EXPECT_FALSE(fireworks.find("b"));
    EXPECT_TRUE(fireworks.remove("a"));
    EXPECT_TRUE(fireworks.isEmpty());
    EXPECT_EQ(fireworks.current(), 0);
    EXPECT_EQ(fireworks.currentModel(), nullptr);
    fireworks.tick();
    EXPECT_FALSE(fireworks.remove("a"));
}

TEST(WaitingFireworksTest, PagesWrapAroundAndAChangeShowsTheFirst) {
    WaitingFireworks fireworks;
    fireworks.showNext();
    EXPECT_EQ(fireworks.current(), 0);
    for (const char* uid : {"1", "2", "3"})
        fireworks.add(firework(uid, 60));
    fireworks.showNext();
    fireworks.showNext();
    EXPECT_EQ(fireworks.currentModel()->uid, "3");
    fireworks.showNext();
    EXPECT_EQ(fireworks.current(), 1);
    fireworks.showPrevious();
    EXPECT_EQ(fireworks.current(), 3);
    fireworks.remove("1");
    EXPECT_EQ(fireworks.currentModel()->uid, "2");
}

TEST(LikeCounterTest, AReceivedLikeQueuesTheSmallerOfItsSumAndItsSlots) {
    struct Case {
        qint64 tm;
        QJsonArray hit;
        qint64 hearts;
    };
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    const Case cases[] = {
        {3000, {5, 7, 20}, 32},
        {3000, {500}, 39},
        {0, {3}, 3},
        {0, {30}, 9},
        {0, {}, 0},
        {0, {10, -6}, 4},
        {0, {-10, 6}, 0},
        {-900, {30}, 0},
        {-899, {30}, 1},
        {highest, {highest, highest}, highest / 100 + 9},
        {highest, {-highest, -highest, highest}, 0},
    };
    for (const Case& test : cases) {
        LikeCounter likes;
        likes.recvData(
            LikesHeard::fromJson(Json(QJsonObject{{"total", 1234}, {"tm", test.tm}, {"hit", test.hit}})));
        EXPECT_EQ(likes.totalHit(), 1234);
        EXPECT_EQ(likes.pendingHearts(), test.hearts) << test.tm << " " << test.hit.size();
    }
}

}  // namespace
}  // namespace rovane
