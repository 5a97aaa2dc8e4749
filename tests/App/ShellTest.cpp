#include "App/State/RVDBManager.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSettings.h"
#include "Player/Model/RVPlayerSettings.h"
#include "Support/AppTest.h"

#include <sys/stat.h>

namespace rovane {
namespace {

using ShellTest = AppTest;

/// What tells a file written anew from the same file left alone: its inode, which a file that replaces it
/// has another of, and the time it was last written. Zeros when there is no such file.
struct FileIdentity {
    ino_t inode = 0;
    time_t seconds = 0;
    long nanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {status.st_ino, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

TEST_F(ShellTest, TheReviewFlagIsKeptForTheVersionUntilTheNextReply) {
    int status = 1;
    server.override("appstatus.json", [&](const sandbox::Request&) {
        return sandbox::ok(QJsonObject{{"status", status}});
    });
    launch();
    EXPECT_TRUE(RVGlobalObject::shared().isReviewed());

    status = 0;
    server.hold("appstatus.json");
    restart();
    EXPECT_TRUE(RVGlobalObject::shared().isReviewed());
    server.release("appstatus.json");
    settle();
    EXPECT_FALSE(RVGlobalObject::shared().isReviewed());

    server.drop("appstatus.json");
    restart();
    EXPECT_FALSE(RVGlobalObject::shared().isReviewed());
}

TEST_F(ShellTest, AFirstStartStoresTheFirstValuesAndAChangedSettingIsStoredAtOnce) {
    launch();
    RVSettings& settings = RVSettings::shared();
    EXPECT_TRUE(PlayerSettings::current().warnNoWifi);
    EXPECT_FALSE(PlayerSettings::current().hardDecode);
    EXPECT_FALSE(settings.suspendClosed());
    EXPECT_TRUE(settings.isAppBackPlay());
    EXPECT_TRUE(settings.isDrmpDefault());
    EXPECT_EQ(RVDBManager::shared().getNumberById("kRVDRMPSwichID", Table::Device), 1);

    PlayerSettings::setWarnNoWifi(false);
    PlayerSettings::setHardDecode(true);
    const Json stored = RVDBManager::shared().getObjectById("otherConfig", Table::User);
    EXPECT_FALSE(stored["warnNoWifi"].safeBool());
    EXPECT_TRUE(stored["hardDecode"].safeBool());

    restart();
    EXPECT_FALSE(PlayerSettings::current().warnNoWifi);
    EXPECT_TRUE(PlayerSettings::current().hardDecode);
}

TEST_F(ShellTest, AStartRewritesNoFileThatHoldsWhatItWouldWrite) {
    launch();
    const QDir folder(dataFolderPath());
    const auto identities = [&folder] {
        return std::vector{identityOf(folder.filePath("defaults.ini")),
                           identityOf(folder.filePath("DesktopStore.json"))};
    };
    const auto before = identities();
    restart();
    EXPECT_EQ(identities(), before) << "the version seen and an empty queue of payments are there already";
}

}  // namespace
}  // namespace rovane
