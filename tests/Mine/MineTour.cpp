#include "Subscribe/Model/BlackRoomTool.h"
#include "Support/AppTest.h"

namespace rovane {
namespace {

using MineTour = AppTest;

TEST_F(MineTour, TheMeTabAndItsPages) {
    launch();
    tap("我的");
    capture("mine-guest");
    signIn();
    tap("首页");
    tap("我的");
    capture("mine");
    tap("我的等级");
    capture("mine-level");
    tap("返回");
    tap("追风少年");
    capture("mine-vip");
    tap("返回");
    tap("设置");
    capture("settings");
    tap("网络诊断");
    advance(1s);
    capture("diagnosis");
    tap("返回");
    tap("关于我们");
    capture("about");
    tap("返回");
    for (const int roomId : {112, 128})
        BlackRoomTool::addRoomConfig(RVRoomConfig::fromJson(world.itemJson(world.room(roomId))));
    tap("黑名单");
    capture("blacklist");
}

}  // namespace
}  // namespace rovane
