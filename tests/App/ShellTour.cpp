#include "Support/AppTest.h"

namespace rovane {
namespace {

using ShellTour = AppTest;

TEST_F(ShellTour, TheGuideShowsOnceAndLeadsToTheTabs) {
    showsGuide = true;
    launch();
    capture("guide-1");
    drag({340, 300}, {40, 300});
    capture("guide-2");
    tap("下一步");
    capture("guide-3");
    tap("立即体验");
    for (const char* tab : {"首页", "娱乐", "订阅", "我的"})
        EXPECT_TRUE(shows(tab));

    restart();
    EXPECT_TRUE(shows("首页"));
}

TEST_F(ShellTour, ANewerVersionIsOfferedAndAForcedOneInsists) {
    QJsonObject release{{"version", "1.10.0"},
                        {"content", "1. 弹幕更流畅\n2. 修复了一些问题"},
                        {"url", "https://example.com/get"}};
    server.override("apps.version", [&](const sandbox::Request&) { return sandbox::ok(release); });
    launch();
    capture("update");
    tap("以后再说");
    EXPECT_FALSE(shows("发现新版本"));

    release["force"] = true;
    restart();
    EXPECT_FALSE(shows("以后再说"));
    tap("立即更新");
    EXPECT_EQ(openedAddresses, QStringList{"https://example.com/get"});
    EXPECT_TRUE(shows("发现新版本"));

    release["version"] = "1.0";
    restart();
    EXPECT_FALSE(shows("发现新版本"));
}

}  // namespace
}  // namespace rovane
