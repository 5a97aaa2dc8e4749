#include "Common/Model/CommonFunc.h"
#include "Common/View/RVBase2Controller.h"
#include "Support/AppTest.h"
#include "Support/StagePage.h"
#include "Ui/ActionSheet.h"
#include "Ui/Carousel.h"
#include "Ui/SegmentBar.h"
#include "Ui/Trace.h"

namespace rovane {
namespace {

using testing::ElementsAre;

class LoggingPage : public RVBase2Controller {
public:
    LoggingPage(const QString& name, QStringList* log) : name_(name), log_(log) { addBackTypeNavBar(name); }

private:
    void viewDidLoad() override { *log_ += name_ + " load"; }
    void viewWillAppear() override { *log_ += name_ + " will appear"; }
    void viewDidAppear() override { *log_ += name_ + " did appear"; }
    void viewWillDisappear() override { *log_ += name_ + " will go"; }
    void viewDidDisappear() override { *log_ += name_ + " gone"; }

    QString name_;
    QStringList* log_;
};

class NavigationTest : public AppTest {
protected:
    void SetUp() override { launch(); }
    std::unique_ptr<Page> page(const QString& name) { return std::make_unique<LoggingPage>(name, &log); }

    QStringList log;
};

TEST_F(NavigationTest, PagesHearOfEachChangeAndAClosedPageGetsNoMoreCalls) {
    Page* first = open<LoggingPage>("A", &log);
    EXPECT_FALSE(shows("我的"));
    log.clear();
    first->push(page("B"));
    settle();
    EXPECT_THAT(log, ElementsAre("A will go", "B load", "B will appear", "A gone", "B did appear"));

    const QPointer<Page> second = screen().topPage();
    Clock::after(100ms, second.data(), [this] { log += "late call"; });
    log.clear();
    tap("返回");
    EXPECT_THAT(log, ElementsAre("B will go", "A will appear", "B gone", "A did appear"));
    EXPECT_FALSE(second);

    press(Qt::Key_Escape);
    EXPECT_TRUE(shows("我的"));
}

TEST_F(NavigationTest, TheTraceMarksPagesAndSheetsAtRestAndAHudWhenItLetsTheTouchesGo) {
    const QTemporaryDir folder;
    device.provide<Trace>(folder.filePath("trace"));
    const auto timesMarked = [&folder](const QString& mark) {
        QFile trace(folder.filePath("trace"));
        return trace.open(QIODevice::ReadOnly) ? QString(trace.readAll()).count(" " + mark + "\n") : 0;
    };
    Page* first = open<LoggingPage>("A", &log);
    ASSERT_EQ(timesMarked("shown LoggingPage"), 1);

    first->push(page("B"));
    drain();
    EXPECT_EQ(timesMarked("shown LoggingPage"), 1) << "the page is still sliding in";
    settle();
    EXPECT_EQ(timesMarked("shown LoggingPage"), 2);

    ActionSheet::show("推送服务", {{"注册成功"}});
    drain();
    EXPECT_EQ(timesMarked("shown ActionSheet"), 0) << "the sheet is still rising";
    settle();
    EXPECT_EQ(timesMarked("shown ActionSheet"), 1);

    CommonFunc::showHudTips("领取成功", HudType::Success);
    settle();
    EXPECT_EQ(timesMarked("gone ProgressOverlay"), 0);
    advance(2s);
    EXPECT_EQ(timesMarked("gone ProgressOverlay"), 1);
}

TEST_F(NavigationTest, ASwipeGoesBackOnlyWhenItIsLongOrFast) {
    Page* opened = open<LoggingPage>("A", &log);
    drag({20, 300}, {120, 300});
    EXPECT_EQ(screen().topPage(), opened);
    EXPECT_EQ(opened->x(), 0);

    opened->setSwipeBackWidth(60);
    drag({80, 300}, {370, 300});
    EXPECT_EQ(screen().topPage(), opened);
    drag({20, 300}, {300, 300});
    EXPECT_TRUE(shows("我的"));
}

TEST_F(NavigationTest, DismissingACardTakesWhatWasPresentedOverIt) {
    Page* base = open<LoggingPage>("A", &log);
    auto* card = static_cast<Page*>(screen().presentCard(page("card"), {270, 300})->content());
    card->present(page("form"));
    settle();
    EXPECT_FALSE(base->isOnScreen());

    bool finished = false;
    card->dismiss(true, [&] { finished = true; });
    settle();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(base->isOnScreen());
    EXPECT_FALSE(screen().isPresenting());
    EXPECT_FALSE(shows("card"));

    screen().presentCard(page("card"), {270, 300});
    settle();
    tapAt({10, 600});
    EXPECT_FALSE(screen().isPresenting());
    EXPECT_EQ(screen().topPage(), base);
}

TEST_F(NavigationTest, AlertsAndSheetsAnswerToTapsAndKeys) {
    const auto confirm = [this] {
        CommonFunc::showConfirm(
            "提示", "确定要离开直播间吗？", &screen(), [this] { log += "yes"; }, [this] { log += "no"; });
        settle();
    };
    confirm();
    capture("alert");
    tapAt({10, 100});
    EXPECT_TRUE(shows("确定要离开"));
    tap("确定");
    confirm();
    press(Qt::Key_Escape);
    confirm();
    press(Qt::Key_Return);

    ActionSheet::show("选择图片", {{"拍照"}, {"从相册选择"}}, {"取消", [this] { log += "cancelled"; }});
    capture("sheet");
    tapAt({10, 100});
    EXPECT_THAT(log, ElementsAre("yes", "no", "yes", "cancelled"));
    EXPECT_FALSE(shows("拍照"));
}

TEST_F(NavigationTest, ATapOnTheGroundOfASheetStillRisingLeavesItUp) {
    ActionSheet::show("选择图片", {{"拍照"}}, {"取消", [this] { log += "cancelled"; }});
    pressAt({10, 100});
    lift();
    settle();
    EXPECT_TRUE(shows("拍照")) << "the tap was meant for what lay there before";
    EXPECT_THAT(log, ElementsAre());
    tapAt({10, 100});
    EXPECT_THAT(log, ElementsAre("cancelled"));
}

TEST_F(NavigationTest, OnlyAPageThatAllowsItIsTurned) {
    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(screen().size(), QSize(375, 667));

    Page* stage = open<StagePage>();
    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(stage->size(), QSize(667, 375));

    stage->present(page("upright"));
    settle();
    EXPECT_EQ(screen().topPage()->size(), QSize(375, 667));
    tap("返回");
    EXPECT_EQ(stage->size(), QSize(375, 667));
}

TEST_F(NavigationTest, APagerMakesPagesAsTheyAreReachedAndLeavesItsEdgeToTheSwipeBack) {
    auto* stage = open<StagePage>();
    auto* bar = stage->put<SegmentBar>({0, 20, 375, 44});
    auto* pager = stage->put<Pager>({0, 64, 375, 600});
    bar->setTitles({"one", "two", "three", "four"});
    bar->attachTo(pager);
    pager->setPages(4, [this](int index) { return page(QString("P%1").arg(index)); });

    drag({340, 300}, {60, 300});
    EXPECT_EQ(bar->selectedIndex(), 1);
    tap("four");
    EXPECT_THAT(log.filter("load"), ElementsAre("P0 load", "P1 load", "P3 load"));
    EXPECT_EQ(pager->pageAt(2), nullptr);
    EXPECT_TRUE(shows("P3"));

    tap("one");
    drag({20, 300}, {330, 300});
    EXPECT_TRUE(shows("我的"));
}

TEST_F(NavigationTest, ACarouselGoesRoundInBothDirections) {
    auto* carousel = open<StagePage>()->put<Carousel>({0, 20, 375, 150});
    carousel->setItems(
        3, cellsOf<Label>([](Label& cell, int index) { cell.setText(QString("item %1").arg(index)); }));
    carousel->setAutoScroll(3s);
    QObject::connect(carousel, &Carousel::tapped, [this](int index) { log += QString::number(index); });

    drag({60, 100}, {340, 100});
    EXPECT_TRUE(shows("item 2"));
    advance(3200ms);
    tap("item 0");
    EXPECT_THAT(log, ElementsAre("0"));
}

}  // namespace
}  // namespace rovane
