#include "Chat/Model/ChatRoutes.h"
#include "Common/Model/Router.h"
#include "Player/Model/RVPlayerSettings.h"
#include "Support/AppTest.h"
#include "Ui/Button.h"
#include "Ui/Slider.h"

namespace rovane {
namespace {

using BarrageSettingsTour = AppTest;

TEST_F(BarrageSettingsTour, EveryChoiceGoesToTheSharedSettingsAtOnce) {
    launch();
    Router::shared().open(pages::barrageSettings);
    settle();
    EXPECT_TRUE(shows("弹幕设置"));
    EXPECT_TRUE(shows("100%"));
    capture("barrage-settings");
    const auto config = [] { return PlayerSettings::current().barrageConfig; };
    EXPECT_EQ(config().getFontSize(), 18);
    const auto selected = [](const QString& name) { return static_cast<Button*>(find(name))->isSelected(); };
    EXPECT_TRUE(selected("中"));
    EXPECT_TRUE(selected("全屏"));

    tap("小");
    tap("底部");
    tap("弹幕开关");
    EXPECT_EQ(config().sizeType, RVBarrageConfig::Size::Small);
    EXPECT_EQ(config().getFontSize(), 16);
    EXPECT_EQ(config().posType, RVBarrageConfig::Position::Bottom);
    EXPECT_TRUE(config().closed);

    // The slider moves the preview while dragged, and stores where the finger lifts.
    const QWidget* slider = find("弹幕透明度");
    const QPoint middle = centerOf(slider);
    drag({middle.x() + 80, middle.y()}, middle);
    EXPECT_TRUE(shows("50%") || shows("49%") || shows("51%"));
    EXPECT_NEAR(config().alpha, 0.5, 0.02);

    press(Qt::Key_Escape);
    settle();
    Router::shared().open(pages::barrageSettings);
    settle();
    EXPECT_TRUE(selected("小"));
    EXPECT_TRUE(selected("底部"));
}

}  // namespace
}  // namespace rovane
