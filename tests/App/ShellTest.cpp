#include "App/State/RVDBManager.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSettings.h"
#include "Player/Model/RVPlayerSettings.h"
#include "Support/AppTest.h"

namespace rovane {
namespace {

using ShellTest = AppTest;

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

}  // namespace
}  // namespace rovane
