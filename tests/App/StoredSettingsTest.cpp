#include "App/DatabaseRows.h"
#include "App/State/RVSettings.h"
#include "Mine/Model/MineTableViewModel.h"
#include "Platform/DataFolder.h"
#include "Player/Model/RVPlayerSettings.h"
#include "Player/Model/VARizoRouteTool.h"
#include "Room/View/Portrait/MPReadingView.h"
#include "Support/Printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rovane {
namespace {

/// A data folder in which an earlier client changed every setting, each away from its first value.
const QString kEarlierFolder = ROVANE_STORED_SETTINGS;
constexpr auto kDatabase = "RVIOSApp/RVIOSApp.db";

const RVPlayerSettings kEarlierPlayerSettings{
    .hardDecode = true,
    .warnNoWifi = false,
    .barrageConfig = {.closed = true,
                      .alpha = 0.4,
                      .posType = RVBarrageConfig::Position::Top,
                      .sizeType = RVBarrageConfig::Size::Small},
};

/// Each row of the user's and the device's tables, without the time it was written.
QStringList rowsOf(const QString& path) {
    return databaseRows(path,
                        "SELECT 'user', id, json FROM user_table UNION ALL SELECT 'device', id, json "
                        "FROM device_table ORDER BY 1, 2");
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

}  // namespace
}  // namespace rovane
