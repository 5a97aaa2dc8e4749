#include "Activity/View/RVTaskAwardController.h"
#include "Activity/View/RVTaskHeaderView.h"
#include "Support/AppTest.h"
#include "Ui/Popup.h"

namespace rovane {
namespace {

using TaskHeaderTest = AppTest;

QString textOf(const RVTaskHeaderView& header, int index) {
    std::vector<Label*> labels;
    for (Label* label : header.findChildren<Label*>(Qt::FindDirectChildrenOnly))
        labels.push_back(label);
    return labels[index]->text();
}

TEST_F(TaskHeaderTest, ARoleFillsTheRingAndTheFigures) {
    RVTaskHeaderView header;
    header.setRole({.level = {.level = 7, .current = 30, .total = 100, .percent = 0.3}});
    EXPECT_DOUBLE_EQ(header.progress(), 0.3);
    EXPECT_EQ(textOf(header, 0), "Lv.7");
    EXPECT_EQ(textOf(header, 2), "当前经验值 30，离升级还差 70");

    header.setRole({.level = {.level = 8, .current = 130, .total = 100, .percent = 1.3}});
    EXPECT_EQ(textOf(header, 2), "当前经验值 130，离升级还差 -30");
    EXPECT_DOUBLE_EQ(header.progress(), 1);
}

TEST_F(TaskHeaderTest, ASiteLevelFillsTheRingBetweenItsBounds) {
    RVTaskHeaderView header;
    header.setSlevel({.pos = 4, .level = 11, .curexp = 150, .levelexp = 100, .nextexp = 300, .leftexp = 150});
    EXPECT_FLOAT_EQ(header.progress(), 0.25);
    EXPECT_EQ(textOf(header, 3), "提升等级可解锁更多特权");
    header.setSlevel({.pos = 4, .level = 11, .curexp = 100, .levelexp = 100, .nextexp = 100});
    EXPECT_FLOAT_EQ(header.progress(), 0.05f);
    for (const RVUserSLevel top :
         {RVUserSLevel{.pos = 3, .level = 35, .curexp = 9}, RVUserSLevel{.pos = 9, .level = 2}}) {
        header.setSlevel(top);
        EXPECT_DOUBLE_EQ(header.progress(), 1);
        EXPECT_EQ(textOf(header, 2), QString("当前经验值 %1").arg(top.curexp));
        EXPECT_EQ(textOf(header, 3), "恭喜您已达到“人生巅峰”");
    }
}

TEST_F(TaskHeaderTest, TheDividerRunsOutOfTheRingAndFadesBeforeTheEdges) {
    launch();
    RVTaskHeaderView header;
    header.resize(375, int(RVTaskHeaderView::kHeight));
    const QImage picture = header.grab().toImage();
    // The grab holds device pixels; the points below are the header's own.
    const auto colorAt = [&picture](int x, int y) {
        const qreal ratio = picture.devicePixelRatio();
        return picture.pixelColor(int(x * ratio), int(y * ratio));
    };
    // The ring is 180 wide and 15 below the top; the divider lies on its middle.
    const int middle = 15 + 90;
    const int ringLeft = (375 - 180) / 2;
    EXPECT_LT(colorAt(ringLeft - 2, middle).lightness(), 240) << "the divider meets the ring";
    for (const int x : {0, 374})
        EXPECT_EQ(colorAt(x, middle), QColor(Qt::white)) << x;
}

TEST_F(TaskHeaderTest, TheLevelUpCardClosesByItselfOrAtATap) {
    launch();
    QPointer<Popup> popup = RVTaskAwardController::show(12);
    settle();
    EXPECT_TRUE(shows("成功升级到 Lv.12"));
    advance(2s);
    EXPECT_FALSE(popup);

    popup = RVTaskAwardController::show(13);
    settle();
    tapAt({20, 20});
    EXPECT_FALSE(shows("成功升级到 Lv.13"));
    advance(2s);
    EXPECT_FALSE(popup);
}

}  // namespace
}  // namespace rovane
