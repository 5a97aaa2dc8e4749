#include "App/DatabaseRows.h"
#include "App/Shell/GuideController.h"
#include "App/State/RVAPIConfig.h"
#include "App/State/RVSettings.h"
#include "Home/Model/RVReverseProgramModel.h"
#include "Mine/Model/MineTableViewModel.h"
#include "Platform/DataFolder.h"
#include "Player/Model/RVPlayerSettings.h"
#include "Player/Model/VARizoRouteTool.h"
#include "Room/Model/RoomTips.h"
#include "Room/View/Portrait/MPReadingView.h"
#include "Support/Printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rovane {
namespace {

/// A data folder in which an earlier client changed every setting, each away from its first value.
const QString kEarlierFolder = ROVANE_STORED_SETTINGS;
constexpr auto kDatabase = "RVIOSApp/RVIOSApp.db";
/// The platform's defaults, a text file of keys.
constexpr auto kDefaults = "defaults.ini";

const RVPlayerSettings kEarlierPlayerSettings{
    .hardDecode = true,
    .warnNoWifi = false,
    .barrageConfig = {.closed = true,
                      .alpha = 0.4,
                      .posType = RVBarrageConfig::Position::Top,
                      .sizeType = RVBarrageConfig::Size::Small},
};

/// What the earlier client kept in the defaults: the version it guided, the programmes it reserved and the
/// rooms it entered.
constexpr auto kEarlierVersion = "1.0.0";
const QStringList kEarlierReservations{"3021", "3007"};
constexpr int kEarlierRoomEntries = 2;

/// Each row of the user's and the device's tables, without the time it was written.
QStringList rowsOf(const QString& path) {
    return databaseRows(path,
                        "SELECT 'user', id, json FROM user_table UNION ALL SELECT 'device', id, json "
                        "FROM device_table ORDER BY 1, 2");
}

/// The file as another program reads it, a text that a failure shows line by line; empty when there is none.
std::string textOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

class StoredSettingsTest : public testing::Test {
protected:
    /// Copied, since opening the database would add its journal files beside it.
    static void copyEarlierFolder(const QTemporaryDir& into) {
        QDir().mkpath(into.filePath("RVIOSApp"));
        ASSERT_TRUE(QFile::copy(QDir(kEarlierFolder).filePath(kDatabase), into.filePath(kDatabase)));
    }

    QTemporaryDir folder;
    Scope scope;
    // The day on which the earlier client ran, a moment into its run.
    Clock& clock = scope.provide<Clock>(QDateTime(QDate(2026, 6, 15), QTime(12, 0, 0, 240)));
    DataFolder& data = scope.provide<DataFolder>(folder.path());
};

TEST_F(StoredSettingsTest, AFolderWrittenEarlierReadsBackEverySetting) {
    copyEarlierFolder(folder);

    EXPECT_EQ(PlayerSettings::current(), kEarlierPlayerSettings);
    const RVSettings& settings = RVSettings::shared();
    EXPECT_TRUE(settings.suspendClosed());
    EXPECT_FALSE(settings.isAppBackPlay());
    EXPECT_FALSE(settings.isDrmpDefault());
    const std::optional<VARizoRouteTool::Choice> route = VARizoRouteTool::route();
    ASSERT_TRUE(route);
    EXPECT_EQ(route->route, 2);
    EXPECT_EQ(route->quality, 1);
    EXPECT_TRUE(VARizoRouteTool::isTipLoginInPlayToday());
    EXPECT_FALSE(MPReadingView::shouldShowReading());
    EXPECT_EQ(settings.value(kSeenActivity), "37");
}

TEST_F(StoredSettingsTest, TheSameChangesTodayWriteTheSameRows) {
    {
        Scope run;
        RVSettings& settings = RVSettings::shared();
        PlayerSettings::setHardDecode(kEarlierPlayerSettings.hardDecode);
        PlayerSettings::setWarnNoWifi(kEarlierPlayerSettings.warnNoWifi);
        PlayerSettings::setBarrageConfig(kEarlierPlayerSettings.barrageConfig);
        settings.setSuspendClosed(true);
        settings.setAppBackPlay(false);
        settings.setIsDrmpDefault(false);
        VARizoRouteTool::putRoute(2, 1);
        VARizoRouteTool::markTipLoginInPlay();
        MPReadingView shown;
        settings.setValue(kSeenActivity, QString("37"));
    }
    QTemporaryDir earlier;
    copyEarlierFolder(earlier);
    EXPECT_EQ(rowsOf(folder.filePath(kDatabase)), rowsOf(earlier.filePath(kDatabase)));
}

TEST_F(StoredSettingsTest, TheDefaultsWrittenEarlierReadBackEveryKey) {
    ASSERT_TRUE(QFile::copy(QDir(kEarlierFolder).filePath(kDefaults), folder.filePath(kDefaults)));

    EXPECT_EQ(RVSettings::value(kGuidedVersion), kEarlierVersion);
    EXPECT_TRUE(RVAPIConfig({{"isAdhoc", true}}).isBeta());
    EXPECT_EQ(RVProgramReverseManager::localReverseArray(), kEarlierReservations);
    EXPECT_EQ(RVSettings::shared().checkEnterTimesForKey(kRoomEntries), kEarlierRoomEntries + 1);
    EXPECT_FALSE(RoomTips::markCloseTipShown()) << "it showed before";
    EXPECT_FALSE(VARizoRouteTool::markGuessTipShown()) << "it showed before";
}

TEST_F(StoredSettingsTest, TheSameStepsTodayWriteTheSameDefaults) {
    {
        Scope run;
        RVSettings::shared().setValue(kGuidedVersion, QString(kEarlierVersion));
        RVAPIConfig::toProduction(false);
        RVProgramReverseManager::saveReverseArray(kEarlierReservations);
        for (int entry = 0; entry < kEarlierRoomEntries; ++entry)
            RVSettings::shared().checkEnterTimesForKey(kRoomEntries);
        EXPECT_TRUE(RoomTips::markCloseTipShown());
        EXPECT_TRUE(VARizoRouteTool::markGuessTipShown());
    }
    EXPECT_EQ(textOf(folder.filePath(kDefaults)), textOf(QDir(kEarlierFolder).filePath(kDefaults)));
}

}  // namespace
}  // namespace rovane
