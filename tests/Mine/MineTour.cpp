#include "Platform/Desktop/DesktopKits.h"
#include "Subscribe/Model/BlackRoomTool.h"
#include "Support/AppTest.h"

namespace rovane {
namespace {

using MineTour = AppTest;

TEST_F(MineTour, TheMeTabAndItsPages) {
    device.provide<SystemOpener, DesktopOpener>();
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
    tap("评价我们");
    capture("about-rate");
    tap("取消");
    tap("关注我们");
    tap("前往微信");
    capture("about-wechat");
    tap("取消");
    tap("返回");
    for (const int roomId : {112, 128})
        BlackRoomTool::addRoomConfig(RVRoomConfig::fromJson(world.itemJson(world.room(roomId))));
    tap("黑名单");
    capture("blacklist");
}

}  // namespace
}  // namespace rovane
