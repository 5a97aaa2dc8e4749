#include "Common/View/JYMaskView.h"
#include "Support/AppTest.h"
#include "Support/StagePage.h"

namespace rovane {
namespace {

using GuideMaskTest = AppTest;

TEST_F(GuideMaskTest, HolesAreClearAndOverlapsDimAgain) {
    launch();
    auto* mask = open<StagePage>()->put<JYMaskView>({});
    int taps = 0;
    mask->onTap([&] { ++taps; });
    const auto shade = [mask](QPoint point) {
        const qreal ratio = screen().devicePixelRatioF();
        return screen().grab().toImage().pixelColor(mask->mapTo(&screen(), point) * ratio);
    };
    EXPECT_EQ(shade({5, 300}), QColor(128, 128, 128));

    mask->addTransparentRect({50, 100, 100, 100});
    mask->addTransparentRoundedRect({120, 150, 100, 100}, 22);
    mask->setMaskColor(Colors::black(0.8));
    settle();
    EXPECT_EQ(shade({60, 110}), QColor(Qt::white));
    EXPECT_EQ(shade({200, 230}), QColor(Qt::white));
    EXPECT_EQ(shade({130, 170}), QColor(51, 51, 51));
    EXPECT_EQ(shade({5, 300}), QColor(51, 51, 51));

    tapAt(mask->mapTo(&screen(), QPoint(60, 110)));
    EXPECT_EQ(taps, 1);

    mask->reset();
    EXPECT_EQ(shade({60, 110}), QColor(51, 51, 51));
}

}  // namespace
}  // namespace rovane
