#include "Account/Model/AccountProfile.h"
#include "Activity/Model/LotteryChances.h"
#include "App/State/RVDBManager.h"
#include "App/State/RVSession.h"
#include "App/State/RVSettings.h"
#include "Common/Model/Notifications.h"
#include "Platform/DataFolder.h"
#include "Platform/SecretStore.h"
#include "Player/Model/RVPlayerSettings.h"
#include "Support/AppTest.h"

#include <QSignalSpy>

namespace rovane {
namespace {

using SessionServiceTest = AppTest;

Json storedUser() {
    return RVDBManager::shared().getObjectById("user", Table::User);
}

TEST_F(SessionServiceTest, AChangeSignalsOnceAndIsStoredOnlyWhenTheStoredPartChanged) {
    launch();
    signIn();
    RVSession& session = RVSession::shared();
    QSignalSpy changes(&session, &RVSession::userChanged);

    AccountProfile::setNickname("新名字");
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(storedUser()["nickname"].safeString(), "新名字");
    Wallet::spendGold(100);
    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(storedUser()["rich"]["gold"]["count"].safeInteger(), session.user().rich.gold.count);

    // The slot machine ticks every second and is not the user's, so it writes nothing.
    RVDBManager::shared().deleteObjectById("user", Table::User);
    LotteryChances::shared().take({.lefttime = 30});
    EXPECT_EQ(changes.size(), 2);
    EXPECT_TRUE(storedUser().isNull());
    AccountProfile::setNickname("新名字");
    EXPECT_EQ(changes.size(), 3);
    EXPECT_TRUE(storedUser().isNull()) << "the stored part is as it was";

    AccountProfile::setNickname("又改了");
    EXPECT_EQ(storedUser()["nickname"].safeString(), "又改了");

    restart();
    EXPECT_TRUE(RVSession::shared().isLogin());
    EXPECT_EQ(RVSession::shared().user().nickname, "又改了");
    EXPECT_EQ(LotteryChances::shared().info().lefttime, 0);
}

TEST_F(SessionServiceTest, ASignOutClearsTheStoredUserButTheSignInPageFilling) {
    launch();
    signIn();
    RVSession& session = RVSession::shared();
    QSignalSpy changes(&session, &RVSession::userChanged);
    QSignalSpy signOuts(&Notifications::shared(), &Notifications::userSignOut);

    session.resetUserData();
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(signOuts.size(), 1);
    EXPECT_EQ(storedUser()["account"].safeString(), "demo");
    for (const char* field : {"uid", "nickname", "bindMobile"})
        EXPECT_TRUE(storedUser()[field].safeString().isEmpty()) << field;
    EXPECT_EQ(storedUser()["rich"]["gold"]["count"].safeInteger(), 0);
    EXPECT_TRUE(SecretStore::shared().read("user.token").isEmpty());

    restart();
    EXPECT_FALSE(RVSession::shared().isLogin());
    EXPECT_TRUE(RVSession::shared().user().nickname.isEmpty());
}

/// The settings over a data folder of their own, without the rest of the client.
class SettingsServiceTest : public testing::Test {
protected:
    QTemporaryDir folder;
    Scope scope;
    Clock& clock = scope.provide<Clock>();
    DataFolder& data = scope.provide<DataFolder>(folder.path());
};

enum class Layout { Compact = 1, Roomy = 2 };

constexpr DeviceSetting<int> kVolume{"test_volume_id", 80};
constexpr DeviceSetting<Layout> kLayout{"test_layout_id", Layout::Compact};

TEST_F(SettingsServiceTest, ASetterSignalsOnlyAChangeAndStoresIt) {
    RVSettings& settings = RVSettings::shared();
    QSignalSpy changes(&settings, &RVSettings::settingChanged);
    const auto playerChanges = [&changes] {
        return std::ranges::count_if(changes, [](const QVariantList& change) {
            return PlayerSettings::isPlayerSetting(change.front().toString());
        });
    };

    PlayerSettings::setHardDecode(true);
    EXPECT_GE(playerChanges(), 1);
    const qsizetype afterTheChange = changes.size();
    PlayerSettings::setHardDecode(true);
    PlayerSettings::setBarrageConfig(PlayerSettings::current().barrageConfig);
    EXPECT_EQ(changes.size(), afterTheChange) << "neither is a change";
    EXPECT_TRUE(RVDBManager::shared().getObjectById("otherConfig", Table::User)["hardDecode"].safeBool());
    EXPECT_TRUE(RVDBManager::shared().getObjectById("playerSettings", Table::User)["hardDecode"].safeBool());

    changes.clear();
    EXPECT_EQ(settings.value(kVolume), 80);
    settings.setValue(kVolume, 80);
    settings.setSuspendClosed(false);
    EXPECT_EQ(changes.size(), 0) << "neither is a change";
    settings.setValue(kVolume, 30);
    settings.setValue(kVolume, 30);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.back().front().toString(), "test_volume_id");
    EXPECT_EQ(RVDBManager::shared().getNumberById("test_volume_id", Table::Device), 30);
}

TEST_F(SettingsServiceTest, EverySettingSurvivesARestartOfTheScope) {
    {
        Scope run;
        RVSettings& settings = RVSettings::shared();
        PlayerSettings::setWarnNoWifi(false);
        PlayerSettings::setBarrageConfig(
            {.closed = true, .alpha = 0.4, .sizeType = RVBarrageConfig::Size::Small});
        settings.setSuspendClosed(true);
        settings.setAppBackPlay(false);
        settings.setIsDrmpDefault(false);
        settings.setValue(kVolume, 12);
        settings.setValue(kLayout, Layout::Roomy);
    }
    Scope again;
    const RVSettings& settings = RVSettings::shared();
    EXPECT_FALSE(PlayerSettings::current().warnNoWifi);
    EXPECT_FALSE(PlayerSettings::current().hardDecode);
    EXPECT_EQ(PlayerSettings::current().barrageConfig,
              (RVBarrageConfig{.closed = true, .alpha = 0.4, .sizeType = RVBarrageConfig::Size::Small}));
    EXPECT_TRUE(settings.suspendClosed());
    EXPECT_FALSE(settings.isAppBackPlay());
    EXPECT_FALSE(settings.isDrmpByGameID("65"));
    EXPECT_EQ(settings.value(kVolume), 12);
    EXPECT_EQ(settings.value(kLayout), Layout::Roomy);
}

}  // namespace
}  // namespace rovane
