#include "Account/Model/UserTool.h"
#include "App/DatabaseRows.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSettings.h"
#include "App/State/StoredRecords.h"
#include "Gift/Model/PropTool.h"
#include "Home/Model/Channel.h"
#include "Home/Model/HomeTool.h"
#include "Home/Model/LaunchAds.h"
#include "Home/Model/RVThemeManager.h"
#include "Pay/Model/IAPTool.h"
#include "Pay/RechargeSupport.h"
#include "Platform/DataFolder.h"
#include "Player/Model/RVPlayVideoTool.h"
#include "Search/Model/SearchTool.h"
#include "Subscribe/Model/BlackRoomTool.h"
#include "Support/Archive.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace rovane {
namespace {

/// A data folder in which an earlier client kept one of each of the features' records, each unlike what
/// a new device has: the database, the kept replies and the skin that the kept offer installed.
const QString kEarlierFolder = ROVANE_STORED_RECORDS;
constexpr auto kDatabase = "RVIOSApp/RVIOSApp.db";
constexpr auto kReplies = "RVIOSApp/CacheData";

const QStringList kKeywords{"老猫打野", "小鹿辅助"};
constexpr auto kSkinTint = "e0402f";
const AppActive kShownActive{.ID = "52",
                             .pic = "https://pics.example/spring.png",
                             .title = "春季活动",
                             .jumpType = "1",
                             .urlName = "活动",
                             .url = "https://web.example/spring",
                             .appInterval = "30",
                             .startTime = "2026-06-01 00:00:00",
                             .endTime = "2026-07-01 00:00:00"};
const std::vector<std::pair<QString, double>> kPlayPositions{{"100_1", 83.5}, {"108_1", 12}};
constexpr int kGameListLength = 999;
constexpr auto kGameListPath = "static/v2.1/game/lists/999/1.json";
constexpr auto kWatchListPath = "user/record.watch_list";

/// The rooms blacklisted, in the order of adding.
std::vector<RVRoomConfig> blacklistedRooms() {
    RVRoomConfig radio{.ID = "105", .title = "深夜电台", .spic = "https://pics.example/105.jpg", .gender = 2};
    radio.status = LiveStatus::Live;
    return {radio, RVRoomConfig{.ID = "126", .title = "峡谷夜话"}};
}

/// The built-in channels with two moved from the front to the back, cut after five: the top list and the
/// bottom one.
std::pair<std::vector<Channel>, std::vector<Channel>> editedChannels() {
    std::vector<Channel> channels = ChannelTool::getLocalData();
    std::rotate(channels.begin() + 2, channels.begin() + 4, channels.end());
    return {{channels.begin(), channels.begin() + 5}, {channels.begin() + 5, channels.end()}};
}

/// What a row says with the sandbox's address, which changes from run to run, left out.
QString withoutPort(QString text) {
    return text.replace(QRegularExpression("127\\.0\\.0\\.1:\\d+"), "127.0.0.1:port");
}

/// Each row of the statement, with the sandbox's address left out.
QStringList rowsOf(const QString& folder, const QString& statement) {
    QStringList rows = databaseRows(QDir(folder).filePath(kDatabase), statement);
    for (QString& row : rows)
        row = withoutPort(row);
    return rows;
}

/// The rows of the features' tables, and of the device's table those of the ids given (the settings' rows
/// are `StoredSettingsTest`'s), without the time they were written.
QStringList recordsOf(const QString& folder, const QStringList& deviceIds) {
    return rowsOf(
        folder,
        "SELECT 'device', id, json FROM device_table WHERE id IN ('" + deviceIds.join("','") +
            "') UNION ALL SELECT 'video', id, json FROM play_video_history "
            "UNION ALL SELECT 'blacklist', id, json FROM blacklist_room_table "
            "UNION ALL SELECT 'receipt', orderId, uid || '|' || length(receipt) || '|' || status FROM "
            "rv_recharge_receipt ORDER BY 1, 2");
}

/// Each kept reply under its file's name.
QStringList repliesOf(const QString& folder) {
    QStringList replies;
    for (const QFileInfo& file :
         QDir(QDir(folder).filePath(kReplies)).entryInfoList(QDir::Files, QDir::Name)) {
        QFile reply(file.filePath());
        replies += file.fileName() + '|' +
                   withoutPort(QString::fromUtf8(reply.open(QIODevice::ReadOnly) ? reply.readAll() : ""));
    }
    return replies;
}

/// Copied, since opening the database would add its journal files beside it.
void copyEarlierFolder(const QString& into) {
    for (QDirIterator found(kEarlierFolder, QDir::Files, QDirIterator::Subdirectories); found.hasNext();) {
        const QString copy = QDir(into).filePath(QDir(kEarlierFolder).relativeFilePath(found.next()));
        QDir().mkpath(QFileInfo(copy).path());
        QFile::copy(found.filePath(), copy);
    }
}

class StoredRecordsTest : public testing::Test {
protected:
    void SetUp() override { copyEarlierFolder(folder.path()); }

    QTemporaryDir folder;
    Scope scope;
    // The day on which the earlier client ran, a moment into its run.
    Clock& clock = scope.provide<Clock>(QDateTime(QDate(2026, 6, 15), QTime(12, 0, 0, 240)));
    DataFolder& data = scope.provide<DataFolder>(folder.path());
};

TEST_F(StoredRecordsTest, AFolderWrittenEarlierReadsBackEveryRecord) {
    EXPECT_EQ(SearchTool::getHistory(), QStringList({kKeywords[1], kKeywords[0]}));
    EXPECT_EQ(SearchTool::hotWordsOfToday()["data"].at(0)["hotWord"].safeString(), "狙神老K");

    const auto [top, bottom] = editedChannels();
    EXPECT_EQ(ChannelTool::getDataForTop(true), top);
    EXPECT_EQ(ChannelTool::getDataForTop(false), bottom);
    EXPECT_EQ(RVThemeManager::shared().tintColor(), QColor(QString("#") + kSkinTint));
    EXPECT_FALSE(mayShowActive(kShownActive, clock.now().addSecs(29 * 60)))
        << "the same activity waits its thirty minutes";
    EXPECT_TRUE(mayShowActive(kShownActive, clock.now().addSecs(31 * 60)));
    EXPECT_EQ(CachedReply{kGameListPath}.value()["data"]["games"].at(0)["name"].safeString(), "峡谷之巅");

    const std::vector<RVProp> props = PropTool::getConfigs();
    ASSERT_FALSE(props.empty());
    EXPECT_EQ(props.front().name, "小熊玩偶");

    const QJsonObject order = RVSettings::shared().value(IAPTool::kPendingOrder);
    EXPECT_EQ(order["orderId"], "R2026061500002");
    EXPECT_EQ(order["uid"], "9001");
    EXPECT_EQ(order["productId"], "com.quendix.rovaneIPhone.2100gold");
    const std::optional<RVRechargeReceiptModel> receipt = RVRechargeReceiptModel::find("R2026061500001");
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->uid, "9001");
    EXPECT_EQ(receipt->status, RVRechargeReceiptModel::Accepted);
    EXPECT_EQ(receipt->receipt.size(), 132);

    for (const auto& [video, seconds] : kPlayPositions)
        EXPECT_EQ(RVPlayVideoTool::getTimeByVideoId(video), seconds) << video.toStdString();
    std::vector<QString> blacklisted;
    for (const RVRoomConfig& room : BlackRoomTool::rooms())
        blacklisted.push_back(room.ID + ' ' + room.title);
    EXPECT_EQ(blacklisted, std::vector<QString>({"105 深夜电台", "126 峡谷夜话"}));
    EXPECT_TRUE(BlackRoomTool::hasRoomID("126"));

    EXPECT_TRUE(RVGlobalObject::shared().isReviewed());

    const CachedReply watchList{kWatchListPath};
    EXPECT_EQ(watchList.value()["data"]["1781064000-1"]["id"].safeString(), "106");
    UserTool::forgetUserRecord();
    EXPECT_TRUE(watchList.value().isNull());
    EXPECT_EQ(countOf(repliesOf(folder.path())), 2) << "the others stay";
}

class StoredRecordsTour : public RechargeTest {
protected:
    /// What the earlier client was made to do to write its folder.
    void keepEveryRecord() {
        const qint64 now = clock.now().toSecsSinceEpoch();
        server.override("theme/6.json",
                        sandbox::ok(QJsonObject{{"url", server.baseUrl() + "/skins/spring.zip"},
                                                {"startTime", now - 60},
                                                {"endTime", now + 3600}}));
        const QByteArray skin =
            zipOf({{"theme.json", QByteArray(R"({"tintColorStr": ")") + kSkinTint + "\"}"}});
        server.get("skins/spring.zip", [skin](const sandbox::Request&) {
            return sandbox::Response{.body = skin, .contentType = "application/zip"};
        });
        launch();
        signIn();

        for (const QString& keyword : kKeywords)
            SearchTool::saveKeyword(keyword);
        tap("搜索");
        tap("取消");
        const auto [top, bottom] = editedChannels();
        ChannelTool::saveData(top, true);
        ChannelTool::saveData(bottom, false);
        rememberShownActive(kShownActive, clock.now());
        QObject owner;
        PropTool::updatePropConfigs(&owner);
        UserTool::getUserRecord(true, {.owner = &owner});
        HomeTool::loadGameList(kGameListLength, 1, true, {.owner = &owner});
        settle();

        for (const auto& [video, seconds] : kPlayPositions)
            RVPlayVideoTool::putVideoId(video, seconds);
        for (const RVRoomConfig& room : blacklistedRooms())
            BlackRoomTool::addRoomConfig(room);

        // One pack bought, and a second one ordered and left in the store's sheet.
        openRecharge();
        buyThirtyYuanPack();
        tap("返回");
        tap("￥30");
        tap("立即充值");
        settle();
        RVGlobalObject::shared().setIsReviewed(true);
        quit();
    }
};

TEST_F(StoredRecordsTour, TheSameStepsTodayWriteTheSameRows) {
    keepEveryRecord();
    QTemporaryDir earlier;
    copyEarlierFolder(earlier.path());
    const QStringList earlierIds = rowsOf(earlier.path(), "SELECT id FROM device_table");
    ASSERT_EQ(earlierIds.size(), 8);
    EXPECT_EQ(recordsOf(dataFolderPath(), earlierIds), recordsOf(earlier.path(), earlierIds));
    // Of the replies that the start keeps as well, those that the folder holds.
    const QStringList earlierReplies = repliesOf(earlier.path());
    QStringList replies = repliesOf(dataFolderPath());
    replies.removeIf([&](const QString& reply) {
        return std::ranges::none_of(earlierReplies, [&](const QString& earlierReply) {
            return earlierReply.section('|', 0, 0) == reply.section('|', 0, 0);
        });
    });
    EXPECT_EQ(replies, earlierReplies);
}

}  // namespace
}  // namespace rovane
