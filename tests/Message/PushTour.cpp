#include "Message/Model/RVPushManager.h"
#include "Platform/Device.h"
#include "Support/AppTest.h"

namespace rovane {
namespace {

using PushTour = AppTest;

TEST_F(PushTour, TheDesktopAsksOnceAfterTheGuideAndRemembersTheAnswerUntilTheSettingsChangeIt) {
    usesDesktopPush = true;
    showsGuide = true;
    launch();
    EXPECT_FALSE(shows("推送服务")) << "the question waits for the guide";
    tap("下一步");
    tap("下一步");
    tap("立即体验");
    capture("push-registration");
    EXPECT_TRUE(shows("桌面模拟 · 推送服务"));
    tap("注册失败");
    EXPECT_EQ(RVPushManager::shared().clientId(), "");
    signIn();
    EXPECT_TRUE(server.requests("user/push.switch").empty());

    restart();
    EXPECT_FALSE(shows("推送服务")) << "the answer is remembered";
    EXPECT_FALSE(Device::shared().allowsNotifications());

    // What the Device menu's Notifications item offers.
    Device::shared().setAllowsNotifications(true);
    settle();
    const QString clientId = RVPushManager::shared().clientId();
    EXPECT_EQ(clientId.size(), 32);
    ASSERT_EQ(server.requests("user/push.switch").size(), 1u) << "the stored user is registered";
    EXPECT_EQ(server.requests("user/push.switch").back().value("clientId"), clientId);

    restart();
    EXPECT_FALSE(shows("推送服务"));
    EXPECT_EQ(RVPushManager::shared().clientId(), clientId);
}

TEST_F(PushTour, TheQuestionWaitsForTheAlertThatCameFirst) {
    usesDesktopPush = true;
    launch();
    signIn();
    // Closed with the question unanswered, and signed out by the server meanwhile.
    quit();
    server.override("user/user.info", sandbox::refused("expired", sandbox::kSignInInvalid));
    launch();
    EXPECT_TRUE(shows("桌面模拟 · 推送服务"));
    EXPECT_FALSE(shows("登录失效")) << "one card at a time";
    tap("注册成功");
    EXPECT_TRUE(shows("登录失效，请重新登录！"));
    tap("确定");
    EXPECT_EQ(RVPushManager::shared().clientId().size(), 32);
}

}  // namespace
}  // namespace rovane
