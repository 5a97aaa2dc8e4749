#include "App/State/RVDBManager.h"
#include "App/State/RVGlobalObject.h"
#include "Platform/Device.h"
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

TEST_F(ShellTest, AFirstStartStoresTheFirstValuesAndTheBackgroundSavesTheSettings) {
    launch();
    RVGlobalObject& global = RVGlobalObject::shared();
    EXPECT_TRUE(global.playerSettings.warnNoWifi);
    EXPECT_FALSE(global.playerSettings.hardDecode);
    EXPECT_FALSE(global.suspendClosed());
    EXPECT_TRUE(global.isAppBackPlay());
    EXPECT_TRUE(global.isDrmpDefault());
    EXPECT_EQ(RVDBManager::shared().getNumberById("kRVDRMPSwichID", Table::Device), 1);

    global.playerSettings.warnNoWifi = false;
    global.playerSettings.hardDecode = true;
    Device::shared().setInBackground(true);
    const Json stored = RVDBManager::shared().getObjectById("otherConfig", Table::User);
    EXPECT_FALSE(stored["warnNoWifi"].safeBool());
    EXPECT_TRUE(stored["hardDecode"].safeBool());
    Device::shared().setInBackground(false);

    restart();
    EXPECT_FALSE(RVGlobalObject::shared().playerSettings.warnNoWifi);
    EXPECT_TRUE(RVGlobalObject::shared().playerSettings.hardDecode);
}

}  // namespace
}  // namespace rovane
