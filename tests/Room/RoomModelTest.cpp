#include "App/State/RVDBManager.h"
#include "App/State/RVGlobalObject.h"
#include "Records/RVRoomInfo.h"
#include "Room/Model/RoomShare.h"
#include "Subscribe/Model/BlackRoomTool.h"
#include "Support/AppTest.h"

#include <QJsonDocument>

namespace rovane {
namespace {

QString base64Of(const QJsonValue& value) {
    const QByteArray text = value.isObject() ? QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact)
                                             : value.toString().toUtf8();
    return QString::fromLatin1(text.toBase64());
}

TEST(RoomItemTest, ReadsTheIdFromIdOrElseRoomIdAndMakesTheBestOfBadInput) {
    struct Case {
        QJsonObject reply;
        QString id;
    };
    for (const Case& each : std::vector<Case>{
             {{{"roomId", "123"}}, "123"},
             {{{"roomId", 123}, {"id", "456"}}, "456"},
             {{{"roomId", ""}, {"id", 7}}, "7"},
             {{{"roomId", QJsonValue::Null}}, ""},
             {{{"roomId", QJsonArray{1}}, {"id", QJsonObject{}}}, ""},
         }) {
        EXPECT_EQ(RVRoomItem::fromJson(each.reply).ID, each.id);
    }

    const RVRoomItem odd = RVRoomItem::fromJson(QJsonObject{{"title", QJsonValue::Null},
                                                            {"status", "4"},
                                                            {"verscr", "true"},
                                                            {"online", 1200},
                                                            {"location", "  "}});
    EXPECT_EQ(odd.title, "");
    EXPECT_EQ(odd.status, LiveStatus::Live);
    EXPECT_TRUE(odd.verscr);
    EXPECT_EQ(odd.online, "1200");
    EXPECT_EQ(odd.location, "火星");
    EXPECT_EQ(RVRoomItem::fromJson(QJsonObject{{"location", "成都"}}).location, "成都");
    EXPECT_TRUE(RVRoomItem::fromJson(QJsonObject{{"gameId", "65"}}).isFun());
    EXPECT_FALSE(RVRoomItem::fromJson(QJsonObject{{"gameId", 5}}).isFun());
}

TEST(RoomItemTest, ItemsOfOneAnchorAreEqualAndHashAlike) {
    const RVRoomItem first = RVRoomItem::fromJson(QJsonObject{{"id", "1"}, {"roomId", "1"}, {"uid", "77"}});
    const RVRoomItem second = RVRoomItem::fromJson(QJsonObject{{"id", "2"}, {"roomId", "9"}, {"uid", "77"}});
    const RVRoomItem anonymous = RVRoomItem::fromJson(QJsonObject{{"id", "1"}});
    const RVRoomItem anotherAnonymous = anonymous;
    EXPECT_EQ(first, second);
    EXPECT_EQ(qHash(first), qHash(second));
    EXPECT_EQ(QSet<RVRoomItem>({first, second}).size(), 1);
    EXPECT_EQ(anonymous, anonymous);
    EXPECT_NE(anonymous, anotherAnonymous);
}

TEST(RoomConfigTest, ThePreloadLineIsStrictBase64OfAnObject) {
    const QString line = base64Of(QJsonObject{{"cdns", "11|12"}, {"rate", "3-2"}});
    const auto preload = RVRoomConfig{.line = line}.preloadCdn();
    ASSERT_TRUE(preload);
    EXPECT_EQ(preload->cdns, "11");
    EXPECT_EQ(preload->rate, "3");
    for (const QString& bad :
         {QString(), line.left(10) + '\n' + line.mid(10), QString("@@@@"), base64Of(QJsonValue("[1,2]"))})
        EXPECT_FALSE(RVRoomConfig{.line = bad}.preloadCdn()) << bad;
}

TEST(RoomInfoTest, AProvisionalRoomPlaysThePreloadLine) {
    const RVRoomConfig config{.ID = "100",
                              .title = "标题",
                              .status = LiveStatus::Live,
                              .line = base64Of(QJsonObject{{"cdns", 11}}),
                              .videoId = "100_live"};
    const RVRoomInfo info = RVRoomInfo::fromRoomConfig(config);
    EXPECT_EQ(info.ID, "100");
    EXPECT_EQ(info.status, LiveStatus::Live);
    EXPECT_EQ(info.nickname, "");
    ASSERT_TRUE(info.flashvars.cdnsConfig);
    const RVCdnsConfig& stream = *info.flashvars.cdnsConfig;
    EXPECT_EQ(stream.vid, "100_live");
    EXPECT_EQ(stream.lines, (std::vector<QStringList>{{"0", "11", "0", "0"}}));
    EXPECT_EQ(stream.lineNames, QStringList{"主线"});
    EXPECT_EQ(stream.rateNames, (QStringList{"原画", "超清", "高清", "标清"}));
}

TEST(RoomInfoTest, FlashvarsThatDoNotDecodeGiveNothing) {
    const QJsonObject servers{
        {"list", QJsonArray{QJsonObject{{"ip", "10.0.0.1"}, {"port", 843}, {"chatroom_id", 55}}}}};
    const RVRoomFlashvars decoded = RVRoomFlashvars::fromJson(
        QJsonObject{{"Servers", base64Of(servers)},
                    {"VideoLevels", base64Of(QJsonObject{{"streamUrl", "http://h/l.m3u8"}})}});
    ASSERT_EQ(decoded.servers.size(), 1u);
    EXPECT_EQ(decoded.servers[0].ip, "10.0.0.1");
    EXPECT_EQ(decoded.servers[0].port, 843);
    EXPECT_EQ(decoded.servers[0].chatroomId, "55");
    EXPECT_EQ(decoded.hlsUrl, "http://h/l.m3u8");

    for (const QJsonObject& bad : {QJsonObject{{"cdns", ""}, {"Servers", ""}, {"VideoLevels", "%%"}},
                                   QJsonObject{{"cdns", 5}, {"Servers", base64Of(QJsonObject{{"x", 1}})}},
                                   QJsonObject{{"Servers", base64Of(QJsonObject{{"list", "none"}})}}}) {
        const RVRoomFlashvars flashvars = RVRoomFlashvars::fromJson(bad);
        EXPECT_FALSE(flashvars.cdnsConfig);
        EXPECT_TRUE(flashvars.servers.empty());
        EXPECT_TRUE(flashvars.hlsUrl.isEmpty());
    }
    EXPECT_EQ(RVRoomInfo::fromJson(QJsonObject{{"flashvars", "x"}, {"permission", 3}}).permission.firework,
              0);
}

class RoomShareTest : public AppTest {};

TEST_F(RoomShareTest, EachKindHasItsTextsAndTheRoomsOwnOnesWin) {
    launch();
    const QString site = world.baseUrl;
    RVRoomInfo info =
        RVRoomInfo::fromJson(QJsonObject{{"nickname", "老猫"}, {"code", "cat"}, {"spic", "http://p/c.jpg"}});
    struct Case {
        int kind;
        QString title;
        QString content;
        QString url;
    };
    const QString defaultTitle = RVShareContent().title;
    for (const Case& each : std::vector<Case>{
             {1, "好游戏好主播天天都在播，精彩就在#洛凡直播#", "老猫正在直播，快来围观", site + "/cat"},
             {2, "丑的人都在睡觉，只有美的在看直播", "老猫正在直播，快来围观", site + "/cat"},
             {3, "我在#洛凡直播#开始直播了，赶快戳进来", "老猫正在直播，快来围观吧", site + "/cat"},
             {4, "我在#洛凡直播#开始直播了，赶快戳进来", "老猫正在直播，快来围观吧",
              site + "/try/h/live-room.html?roomDomain=cat"},
             {5, "我在#洛凡直播#开始直播了，赶快戳进来", "老猫正在直播，快来围观吧",
              site + "/try/h/live-room.html?roomDomain=cat"},
             {7, defaultTitle, "我正在洛凡直播观看直播", site},
         }) {
        const RVShareContent content = shareContentWithType(info, static_cast<RoomShareKind>(each.kind));
        EXPECT_EQ(content.title, each.title) << each.kind;
        EXPECT_EQ(content.content, each.content) << each.kind;
        EXPECT_EQ(content.url, each.url) << each.kind;
        EXPECT_EQ(content.imageUrl, "http://p/c.jpg") << each.kind;
    }

    info.share = {.title = "自定义标题", .content = " ", .image = "http://p/own.jpg"};
    const RVShareContent own = shareContentWithType(info, RoomShareKind::PortraitRoom);
    EXPECT_EQ(own.title, "自定义标题");
    EXPECT_EQ(own.content, "老猫正在直播，快来围观");
    EXPECT_EQ(own.imageUrl, "http://p/own.jpg");

    QImage shot(4, 4, QImage::Format_RGB32);
    const RVShareContent screenshot = shareContentWithScreenShootImage(info, shot);
    EXPECT_EQ(screenshot.shareType, RVShareContent::Kind::Image);
    EXPECT_EQ(screenshot.url, site + "/cat");
    EXPECT_EQ(screenshot.image.size(), shot.size());
}

TEST_F(RoomShareTest, ListsLeaveOutBlacklistedRoomsUnlessUnderReview) {
    launch();
    const QJsonArray reply{QJsonObject{{"id", "1"}}, QJsonObject{{"roomId", "2"}}, QJsonObject{{"id", "3"}}};
    BlackRoomTool::addRoomConfig(RVRoomItem::fromJson(QJsonObject{{"roomId", "2"}, {"nickname", "x"}}));
    BlackRoomTool::addRoomConfig(RVRoomConfig{.ID = "2", .title = "second try"});
    const auto ids = [&] {
        QStringList found;
        for (const RVRoomItem& room : roomListOf(reply))
            found += room.ID;
        return found;
    };
    EXPECT_EQ(ids(), (QStringList{"1", "3"}));
    EXPECT_EQ(RVDBManager::shared().getObjectById("2", Table::BlacklistRoom)["id"].safeString(), "2");
    EXPECT_EQ(RVDBManager::shared().getObjectById("2", Table::BlacklistRoom)["title"].safeString(), "");

    RVGlobalObject::shared().setIsReviewed(true);
    EXPECT_EQ(ids(), (QStringList{"1", "2", "3"}));
    BlackRoomTool::addRoomConfig(RVRoomConfig{.ID = "3"});
    EXPECT_FALSE(BlackRoomTool::hasRoomID("3"));
    BlackRoomTool::deleteRoomID("2");
    EXPECT_FALSE(BlackRoomTool::hasRoomID("2"));
}

}  // namespace
}  // namespace rovane
