#include "Message/Model/RVPushManager.h"
#include "Support/AppTest.h"

namespace rovane {
namespace {

using PushTour = AppTest;

TEST_F(PushTour, TheDesktopAsksOnceWhetherThePushServiceRegisters) {
    usesDesktopPush = true;
    launch();
    capture("push-registration");
    EXPECT_TRUE(shows("桌面模拟 · 推送服务"));
    tap("注册失败");
    EXPECT_EQ(RVPushManager::shared().clientId(), "");
    signIn();
    EXPECT_TRUE(server.requests("user/push.switch").empty());

    restart();
    tap("注册成功");
    const QString clientId = RVPushManager::shared().clientId();
    EXPECT_EQ(clientId.size(), 32);
    ASSERT_EQ(server.requests("user/push.switch").size(), 1u) << "the stored user is registered";
    EXPECT_EQ(server.requests("user/push.switch").back().value("clientId"), clientId);

    restart();
    EXPECT_FALSE(shows("推送服务"));
    EXPECT_EQ(RVPushManager::shared().clientId(), clientId);
}

}  // namespace
}  // namespace rovane
