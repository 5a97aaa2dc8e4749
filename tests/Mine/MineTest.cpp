#include "Account/View/RVLoginViewController.h"
#include "Activity/View/RVMoreActivityViewController.h"
#include "App/State/RVAPIConfig.h"
#include "App/State/RVDBManager.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "App/State/RVSettings.h"
#include "Common/Model/DeviceTool.h"
#include "Common/Model/Formats.h"
#include "Common/Model/ImageLoader.h"
#include "Common/Model/Router.h"
#include "Media/MediaPlayer.h"
#include "Mine/Model/MineRoutes.h"
#include "Mine/View/NetDiagnoController.h"
#include "Mine/View/SettingController.h"
#include "MobileRoom/View/MPPlayController.h"
#include "Platform/Desktop/DesktopAccountKits.h"
#include "Platform/Desktop/DesktopKits.h"
#include "Platform/Device.h"
#include "Player/Model/RVPlayerSettings.h"
#include "Player/View/VideoPlayer.h"
#include "Room/View/PlayController.h"
#include "Room/View/RVSuspendWindow.h"
#include "Subscribe/View/WatchHistoryController.h"
#include "Support/AppTest.h"
#include "Ui/Button.h"
#include "Ui/Switch.h"
#include "User/View/RVRoleController.h"
#include "sandbox/DemoData.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTcpServer>

namespace rovane {
namespace {

using namespace std::chrono_literals;

class MineTest : public AppTest {
protected:
    void showMeTab() {
        tap("首页");
        tap("我的");
    }
};

TEST_F(MineTest, TheRowsFollowTheUserAndNothingOfThemStaysAfterSigningOut) {
    launch();
    tap("我的");
    EXPECT_TRUE(shows("未登录"));
    EXPECT_TRUE(shows("金币 --"));
    EXPECT_FALSE(shows("充值"));

    signIn();
    showMeTab();
    EXPECT_TRUE(shows("追风少年"));
    EXPECT_TRUE(shows("Lv.12"));
    EXPECT_TRUE(shows("有3个奖励可以领取"));
    EXPECT_TRUE(shows(world.room(108).nickname)) << "the strip shows the last room watched";

    RVSession::shared().resetUserData();
    settle();
    EXPECT_FALSE(shows("有3个奖励可以领取"));
    EXPECT_FALSE(shows(world.room(108).nickname));

    signIn("newbie");
    showMeTab();
    EXPECT_TRUE(shows("初来乍到"));
    EXPECT_TRUE(shows("有6个任务尚未完成")) << "a new user's summary is asked for at once";
    EXPECT_FALSE(shows(world.room(108).nickname));
}

TEST_F(MineTest, TheSummaryAndTheStripAreAskedForAtMostOnceAMinuteAndEveryTenSeconds) {
    launch();
    signIn();
    tap("我的");
    const auto asked = [this](const QString& path) { return server.requests(path).size(); };
    const size_t tasks = asked("task.get");
    const size_t records = asked("record.watch_list");
    showMeTab();
    EXPECT_EQ(asked("task.get"), tasks);
    EXPECT_EQ(asked("record.watch_list"), records);
    advance(10s);
    showMeTab();
    EXPECT_EQ(asked("task.get"), tasks);
    EXPECT_EQ(asked("record.watch_list"), records + 1);

    server.override("user/task.get", sandbox::refused("稍后再试"));
    advance(60s);
    showMeTab();
    EXPECT_EQ(asked("task.get"), tasks + 2);
    EXPECT_TRUE(shows("有3个奖励可以领取")) << "a failure keeps the text from before";
}

TEST_F(MineTest, AnUprightRoomOfTheStripOpensOverTheTabAndLeavesItAsItWas) {
    const auto upright = std::ranges::find_if(world.rooms, [](const sandbox::Room& room) {
        return room.portrait && room.status == sandbox::Room::Live;
    });
    ASSERT_NE(upright, world.rooms.end());
    sandbox::Account& demo = *std::ranges::find(world.accounts, QString("demo"), &sandbox::Account::account);
    demo.watched.push_front({.id = 990,
                             .roomId = upright->id,
                             .time = QDateTime(QDate(2026, 6, 15), QTime(11, 0)).toSecsSinceEpoch()});
    launch();
    signIn();
    tap("我的");
    tap(upright->nickname);
    EXPECT_TRUE(presentedAlone<MPPlayController>());

    press(Qt::Key_Escape);
    advance(1s);
    EXPECT_FALSE(screen().isPresenting());
    EXPECT_TRUE(shows("追风少年")) << "the me tab as it was";
}

TEST_F(MineTest, TheNewActivityMarkGoesOnceTheCentreWasOpened) {
    launch();
    tap("我的");
    EXPECT_TRUE(shows("新活动"));
    tap("活动中心");
    EXPECT_TRUE(inSight<RVMoreActivityViewController>());
    tap("返回");
    EXPECT_FALSE(shows("新活动"));
    restart();
    tap("我的");
    EXPECT_FALSE(shows("新活动"));
}

TEST_F(MineTest, AGuestIsAskedToSignInForThePersonalRows) {
    launch();
    tap("我的");
    tap("我的等级");
    EXPECT_FALSE(inSight<RVRoleController>());
    tap("观看历史");
    EXPECT_FALSE(inSight<WatchHistoryController>());

    signIn();
    tap("观看历史");
    EXPECT_TRUE(inSight<WatchHistoryController>());
}

TEST_F(MineTest, GoingLiveEndsTheRoomThatFloatsFirstEvenForAGuest) {
    launch();
    auto* room =
        open<PlayController>(RVRoomConfig{.ID = QString::number(sandbox::kGameRoom), .title = "房间"});
    ASSERT_TRUE(waitUntil([room] { return room->player()->isPlaying(); }));
    press(Qt::Key_Escape);
    settle();
    ASSERT_TRUE(RVSuspendWindow::shared().data());
    tap("我的");
    tap("我要直播");
    EXPECT_FALSE(RVSuspendWindow::shared().data());
    EXPECT_TRUE(inSight<RVLoginViewController>()) << "a guest is asked to sign in all the same";
    quit();
    EXPECT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
}

class SettingsTest : public AppTest {
protected:
    void SetUp() override {
        launch();
        tap("我的");
        tap("设置");
    }

    static Switch* switchOf(const QString& title) {
        for (Switch* toggle : allInSight<Switch>()) {
            if (toggle->accessibleName() == title)
                return toggle;
        }
        return nullptr;
    }
};

TEST_F(SettingsTest, TheFirstStartHasEverySwitchOn) {
    for (const char* title : {"小窗播放", "后台播放", "非WIFI环境下播放提醒", "美拍全屏模式"})
        EXPECT_TRUE(switchOf(title)->isOn()) << title;
    EXPECT_TRUE(shows("软解"));
}

TEST_F(SettingsTest, EachSettingSurvivesARestartAndChangesWhatTheRoomsDo) {
    for (const char* title : {"小窗播放", "后台播放", "非WIFI环境下播放提醒", "美拍全屏模式"})
        tap(switchOf(title));
    tap("解码方式");
    tap("硬解");
    RVSettings& settings = RVSettings::shared();
    EXPECT_FALSE(settings.isDrmpByGameID("65")) << "entertainment rooms open as game rooms";
    EXPECT_TRUE(settings.suspendClosed());

    restart();
    RVSettings& restarted = RVSettings::shared();
    EXPECT_TRUE(restarted.suspendClosed());
    EXPECT_FALSE(restarted.isAppBackPlay());
    EXPECT_FALSE(PlayerSettings::current().warnNoWifi);
    EXPECT_TRUE(PlayerSettings::current().hardDecode);
    EXPECT_FALSE(restarted.isDrmpByGameID("65"));
    tap("我的");
    tap("设置");
    EXPECT_TRUE(shows("硬解"));
    EXPECT_FALSE(switchOf("美拍全屏模式")->isOn());
}

TEST_F(SettingsTest, ThePortraitDefaultIsOnOnlyForTheValuesItWrites) {
    RVDBManager& store = RVDBManager::shared();
    for (const qint64 stored : {0, 3, 7}) {
        store.putNumber(stored, "kRVDRMPSwichID", Table::Device);
        EXPECT_FALSE(RVSettings::shared().isDrmpByGameID("65")) << stored;
    }
    tap("返回");
    tap("设置");
    EXPECT_FALSE(switchOf("美拍全屏模式")->isOn());
    tap(switchOf("美拍全屏模式"));
    EXPECT_EQ(store.getNumberById("kRVDRMPSwichID", Table::Device), 2);
    EXPECT_TRUE(RVSettings::shared().isDrmpByGameID("65"));
}

TEST_F(SettingsTest, StoppingBackgroundPlayClearsTheLockScreen) {
    Device::shared().setNowPlaying(NowPlaying{.title = "一把狙守到决赛圈"});
    tap(switchOf("后台播放"));
    EXPECT_FALSE(Device::shared().nowPlaying());
    EXPECT_EQ(RVDBManager::shared().getNumberById("app_backplay_id", Table::Device), 0);
}

TEST_F(SettingsTest, AChoiceTellsTheRoomsAtOnceAndACancelledOneChangesNothing) {
    int changes = 0;
    QObject::connect(&RVSettings::shared(), &RVSettings::settingChanged,
                     [&](const QString& id) { changes += PlayerSettings::isPlayerSetting(id); });
    tap("解码方式");
    tap("取消");
    EXPECT_TRUE(shows("软解"));
    EXPECT_FALSE(PlayerSettings::current().hardDecode);
    tap("关于我们");
    EXPECT_TRUE(shows("V " + DeviceTool::appVersion()));
    tap("返回");
    EXPECT_EQ(changes, 0);

    tap("解码方式");
    tap("硬解");
    EXPECT_TRUE(shows("硬解"));
    EXPECT_GE(changes, 1);
}

TEST_F(SettingsTest, TheCacheRowShowsTheRealSizeAndClearingEmptiesIt) {
    tap("返回");
    tap("订阅");
    ASSERT_GT(ImageLoader::shared().diskSize(), 0);
    tap("我的");
    tap("设置");
    const QString size = getByteSizeFormat(ImageLoader::shared().diskSize());
    EXPECT_TRUE(shows(size));
    tap("解码方式");
    tap("硬解");
    EXPECT_TRUE(shows(size)) << "the row keeps its size when it is filled again";
    tap("清除系统缓存");
    EXPECT_EQ(ImageLoader::shared().diskSize(), 0);
    EXPECT_TRUE(shows("0.0B"));
}

TEST_F(SettingsTest, OtherPagesOpenItThroughTheRouter) {
    tap("返回");
    tap("首页");
    Router::shared().open(pages::settings);
    settle();
    EXPECT_TRUE(shows("清除系统缓存"));
    tap("返回");
    EXPECT_TRUE(shows("首页"));
}

TEST_F(SettingsTest, InReviewTheBlacklistIsNotOffered) {
    EXPECT_TRUE(shows("黑名单"));
    RVGlobalObject::shared().setIsReviewed(true);
    tap("返回");
    tap("设置");
    EXPECT_TRUE(shows("关于我们"));
    EXPECT_FALSE(shows("黑名单"));
}

/// A phone without WeChat.
class KitWithoutWeChat : public DesktopSocialKit {
public:
    bool isAppInstalled(SocialPlatform platform) const override { return platform != SocialPlatform::WeChat; }
};

class AboutTest : public AppTest {
protected:
    void openAbout() {
        launch();
        QGuiApplication::clipboard()->clear();
        tap("我的");
        tap("设置");
        tap("关于我们");
    }
};

TEST_F(AboutTest, TheOfficialAccountIsCopiedForWeChat) {
    openAbout();
    tap("关注我们");
    EXPECT_TRUE(shows("公众号复制成功"));
    tap("取消");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "洛凡直播平台");
    tap("关注我们");
    tap("前往微信");
    EXPECT_TRUE(shows("桌面模拟 · 微信")) << "the WeChat kit opens its app";
}

TEST_F(AboutTest, TheDesktopHasNoStoreAndSaysWhereRatingWouldLead) {
    device.provide<SystemOpener, DesktopOpener>();
    openAbout();
    tap("评价我们");
    EXPECT_TRUE(shows("桌面模拟 · 应用商店"));
    EXPECT_TRUE(shows("打开应用商店"));
}

TEST_F(AboutTest, WithoutWeChatTheAccountIsOnlyShown) {
    device.provide<SocialKit, KitWithoutWeChat>();
    openAbout();
    EXPECT_TRUE(shows("官方微信号：洛凡直播平台"));
    tap("关注我们");
    EXPECT_FALSE(shows("公众号复制成功"));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

class NetDiagnosisTest : public AppTest {};

TEST_F(NetDiagnosisTest, RunsAtOnceStepByStepAndCopiesItsLog) {
    launch();
    tap("我的");
    tap("设置");
    tap("网络诊断");
    auto* page = inSight<NetDiagnoController>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([] { return shows("诊断结束"); }));
    EXPECT_TRUE(shows("用户: 匿名"));
    EXPECT_TRUE(shows("诊断域名: 127.0.0.1"));
    EXPECT_TRUE(shows("连接成功"));
    EXPECT_FALSE(page->isRunning());
    EXPECT_FALSE(find("开始诊断")->isEnabled()) << "locked for three seconds";
    tap("复制结果");
    EXPECT_TRUE(shows("结果已复制"));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("1/1 个地址连接成功"));

    advance(3s);
    tap("开始诊断");
    ASSERT_TRUE(waitUntil([] { return shows("诊断结束"); }));
    EXPECT_EQ(QGuiApplication::clipboard()->text().count("开始诊断"), 1) << "a new run begins a new log";
}

TEST_F(NetDiagnosisTest, TheBetaEnvironmentStillDiagnosesProduction) {
    launch();
    RVAPIConfig::toProduction(false);
    const RVAPIConfig config({{"apiBaseUrl", "https://api.example.com"},
                              {"isAdhoc", true},
                              {"beta", QJsonObject{{"apiBaseUrl", "https://beta.example.com"}}}});
    EXPECT_EQ(config.apiBaseUrl(), "https://beta.example.com");
    EXPECT_EQ(config.productionApiUrl(), QUrl("https://api.example.com"));
}

TEST_F(NetDiagnosisTest, AHostThatRefusesIsReportedAndARunCanBeStopped) {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const int port = closed.serverPort();
    closed.close();
    NetDiagnosisService service({.userId = "匿名", .domain = QUrl(QString("http://127.0.0.1:%1").arg(port))});
    QStringList steps;
    QString finished;
    QObject::connect(&service, &NetDiagnosisService::stepped, [&](const QString& step) { steps << step; });
    QObject::connect(&service, &NetDiagnosisService::finished, [&](const QString& log) { finished = log; });
    service.startNetDiagnosis();
    ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_TRUE(finished.contains("连接失败"));
    EXPECT_TRUE(finished.contains("0/1 个地址连接成功"));
    EXPECT_EQ(steps.join(""), finished);
    EXPECT_TRUE(std::ranges::all_of(steps, [](const QString& step) { return step.endsWith('\n'); }));

    finished.clear();
    service.startNetDiagnosis();
    service.stopNetDiagnosis();
    EXPECT_FALSE(service.isRunning());
    drain();
    EXPECT_TRUE(finished.isEmpty());
}

}  // namespace
}  // namespace rovane
