#include "Common/Model/CommonFunc.h"
#include "Support/AppTest.h"

namespace rovane {
namespace {

using MessagesTest = AppTest;

TEST_F(MessagesTest, AHudBreaksItsTextAfterEveryTenCharactersAndGoesByItself) {
    launch();
    CommonFunc::showHudTips("关注成功，开播时将第一时间通知你哦，记得常来看看", HudType::Success);
    settle();
    EXPECT_TRUE(shows("关注成功，开播时将第\n一时间通知你哦，记得\n常来看看"));

    CommonFunc::showHudTips("一二三四五六七八九十", HudType::Information);
    settle();
    EXPECT_FALSE(shows("关注成功"));
    EXPECT_TRUE(find("一二三四五六七八九十"));
    advance(3s);
    EXPECT_FALSE(shows("一二三"));

    CommonFunc::showHudTips("加载中", HudType::Busy);
    advance(10s);
    EXPECT_TRUE(shows("加载中"));
    CommonFunc::hudTipsDismiss();
    settle();
    EXPECT_FALSE(shows("加载中"));
}

}  // namespace
}  // namespace rovane
