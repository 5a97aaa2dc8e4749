#include "Common/View/Messages.h"
#include "Support/AppTest.h"
#include "Support/StagePage.h"
#include "Ui/Animation.h"
#include "Ui/Backdrop.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/KeptText.h"
#include "Ui/Label.h"
#include "Ui/PaintWatch.h"
#include "Ui/Pictures.h"
#include "Ui/SegmentedControl.h"
#include "Ui/Slider.h"
#include "Ui/Switch.h"
#include "Ui/TextField.h"
#include "Ui/Trace.h"

#include <QAbstractEventDispatcher>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace rovane {
namespace {

class ControlsTest : public AppTest {
protected:
    void SetUp() override {
        launch();
        stage = open<StagePage>();
    }

    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    };

    StagePage* stage = nullptr;
};

TEST_F(ControlsTest, ControlsFollowTheFinger) {
    auto* toggle = stage->put<Switch>({20, 40, 44, 26}, "sound");
    auto* slider = stage->put<Slider>({20, 100, 218, 30}, "volume");
    auto* segments = stage->put<SegmentedControl>({20, 160, 210, 32}, QStringList{"小", "中", "大"});
    auto* button = stage->put<Button>({20, 220, 200, 44}, "go");
    button->setStyle(Styles::primaryButton);
    QSignalSpy clicks(button, &Button::clicked);
    QSignalSpy releases(slider, &Slider::released);

    tap("sound");
    drag({29, 115}, {179, 115});
    tap("大");
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(releases.takeFirst(), QVariantList({0.75, true}));
    EXPECT_EQ(segments->selectedIndex(), 2);

    drag({100, 240}, {100, 400});
    button->setEnabled(false);
    tap("go");
    button->setEnabled(true);
    CommonFunc::showLoadingMessage("请稍候", stage);
    capture("controls");
    tap("go");
    EXPECT_EQ(clicks.count(), 0);
    CommonFunc::clearAllMessages(stage);
    tap("go");
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ControlsTest, ATurnedViewIsTouchedWhereItIsDrawn) {
    // A quarter turn clockwise about the panel's centre, (190, 250) on the screen: the panel's left end
    // is drawn at the top, and its length runs down the screen.
    auto* panel = stage->put<View>({40, 200, 300, 100});
    auto* button = panel->add<Button>("go");
    button->setFrame({0, 0, 82, 100});
    auto* slider = panel->add<Slider>("volume");
    slider->setFrame({82, 35, 218, 30});
    panel->setRotation(90);
    QSignalSpy clicks(button, &Button::clicked);
    QSignalSpy releases(slider, &Slider::released);

    tapAt({90, 250});
    EXPECT_EQ(clicks.count(), 0) << "where the button would be, unturned";
    tapAt({190, 160});
    EXPECT_EQ(clicks.count(), 1);

    drag({190, 191}, {190, 341});
    ASSERT_EQ(releases.count(), 1);
    EXPECT_EQ(releases.takeFirst(), QVariantList({0.75, true}));

    panel->setRotation(0);
    tapAt({41, 250});
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(ControlsTest, AViewTakesNoTapsWhileItSlidesButOneThatStaysDoes) {
    auto* panel = stage->put<View>({0, 300, 375, 100});
    auto* button = panel->add<Button>("go");
    button->setFrame({0, 0, 375, 100});
    QSignalSpy clicks(button, &Button::clicked);

    // A quarter of the way, the panel still lies under the finger.
    panel->slideTo({0, 200});
    advance(50ms);
    pressAt({187, 450});
    lift();
    settle();
    EXPECT_EQ(clicks.count(), 0);
    tapAt({187, 550});
    EXPECT_EQ(clicks.count(), 1) << "at rest it is touched again";

    panel->slideTo({0, 200});
    pressAt({187, 550});
    lift();
    EXPECT_EQ(clicks.count(), 2) << "a slide to where it is moves nothing";
}

TEST_F(ControlsTest, FieldsTakeKeysAndTheInputMethod) {
    auto* name = stage->put<TextField>({20, 40, 300, 40}, "昵称");
    auto* code = stage->put<TextField>({20, 100, 300, 40}, "验证码");
    name->setClearable();
    code->setDigitsOnly();
    QSignalSpy shown(&screen(), &Screen::keyboardWillShow);
    QSignalSpy hidden(&screen(), &Screen::keyboardWillHide);
    QSignalSpy submitted(code, &TextField::submitted);

    fill("昵称", "Rex小明");
    EXPECT_EQ(name->text(), "Rex小明");
    tap("清除");
    EXPECT_EQ(name->text(), "");
    fill("验证码", "1a2");
    press(Qt::Key_Return);
    EXPECT_EQ(code->text(), "12");
    EXPECT_EQ(submitted.count(), 1);

    // One place is left for the emoji's two halves: it does not come in, and the letter after it does.
    name->setMaxLength(4);
    fill("昵称", "abc😀d");
    EXPECT_EQ(name->text(), "abcd");
    tap("清除");

    press(Qt::Key_Escape);
    EXPECT_EQ(screen().topPage(), stage);
    EXPECT_FALSE(code->isEditing());

    tap("昵称");
    name->hide();
    EXPECT_FALSE(code->isEditing());
    EXPECT_EQ(shown.count(), 2);
    EXPECT_EQ(hidden.count(), 2);
}

TEST_F(ControlsTest, LabelsWrapAndCutTextWithInlineImages) {
    const StyledText runs{TextRun::picture("ic_level_chat_4_2"),
                          {" 追风少年：", Colors::accent},
                          {"<b>主播这波操作太秀了</b>，必须点个赞 👍 "},
                          TextRun::picture("ic_guowang")};
    auto* wrapped = stage->put<Label>({20, 40, 200, 80});
    auto* cut = stage->put<Label>({20, 140, 200, 20});
    wrapped->setMaxLines(0);
    wrapped->setStyledText(runs);
    cut->setStyledText(runs);
    capture("labels");

    EXPECT_GE(wrapped->heightForWidth(200), 2 * cut->sizeHint().height() - 2);
    EXPECT_EQ(wrapped->heightForWidth(wrapped->sizeHint().width()), cut->sizeHint().height());
    EXPECT_LE(TextLayout(runs, {.width = 200, .maxLines = 1}).size().width(), 200);
    EXPECT_EQ(TextLayout(runs, {}).runAt({80, 9}), 1);
}

TEST_F(ControlsTest, OpacityScaleAndCornersApplyToChildrenToo) {
    auto* outer = stage->put<View>({100, 100, 100, 100});
    auto* inner = outer->add<View>(Qt::black);
    inner->setFrame({0, 0, 100, 100});
    outer->setCornerRadius(30);
    outer->setClipsToCorners(true);
    outer->setOpacity(0.5);
    inner->setOpacity(0.5);
    EXPECT_NEAR(colorAt({150, 150}).red(), 191, 2);
    EXPECT_EQ(colorAt({102, 102}), Qt::white);

    outer->setScale(2);
    EXPECT_NEAR(colorAt({60, 150}).red(), 191, 2);
    outer->setTransformOrigin({0, 0.5});
    EXPECT_EQ(colorAt({90, 150}), Qt::white) << "the left edge stays in place";
    EXPECT_NEAR(colorAt({280, 150}).red(), 191, 2);

    // The corners' eraser is kept between pictures; a new radius or size must not find the old one.
    outer->setScale(1);
    outer->setCornerRadius(10);
    EXPECT_NEAR(colorAt({106, 106}).red(), 191, 2) << "a smaller corner cuts less";
    outer->setFrame({100, 100, 150, 150});
    inner->setFrame({0, 0, 150, 150});
    EXPECT_EQ(colorAt({248, 248}), Qt::white) << "the corners follow the view's size";
    EXPECT_NEAR(colorAt({240, 240}).red(), 191, 2);
}

TEST_F(ControlsTest, AFadedEdgeRunsOutToWhatLiesBehind) {
    struct Case {
        Qt::Edge edge;
        QPoint solid, half, edgeMost;
    };
    for (const Case& fade : {
             Case{Qt::RightEdge, {110, 150}, {190, 150}, {199, 150}},
             Case{Qt::LeftEdge, {190, 150}, {110, 150}, {100, 150}},
             Case{Qt::BottomEdge, {150, 110}, {150, 190}, {150, 199}},
         }) {
        auto* outer = stage->put<View>({100, 100, 100, 100});
        outer->add<View>(Qt::black)->setFrame({0, 0, 100, 100});
        outer->setFadedEdge(fade.edge, 20);
        EXPECT_EQ(colorAt(fade.solid), Qt::black) << fade.edge;
        EXPECT_NEAR(colorAt(fade.half).red(), 127, 16) << fade.edge;
        EXPECT_GE(colorAt(fade.edgeMost).red(), 240) << fade.edge;

        outer->setFadedEdge(fade.edge, 0);
        EXPECT_EQ(colorAt(fade.edgeMost), Qt::black) << "no fade: " << fade.edge;
        outer->dispose();
    }
}

TEST_F(ControlsTest, ViewsPaintTheirLayersAsQtRendersThem) {
    // Each view is shown twice over a gradient: as it is, and holding a hidden widget that is no view,
    // which leaves its layer to Qt's rendering of the widget. The two must not differ by a pixel.
    stage->showRoomBackdrop();
    QPixmap picture(60, 30);
    picture.fill(Qt::red);
    QPainter(&picture).fillRect(0, 0, 30, 15, Qt::blue);
    settle();
    const QImage stageAlone = screen().grab().toImage();
    const auto around = [](const QImage& shot, QRect frame) {
        const double ratio = shot.devicePixelRatio();
        const QRect area = frame.adjusted(-30, -30, 30, 30);
        return shot.copy(QRect(area.topLeft() * ratio, area.size() * ratio));
    };
    struct Case {
        const char* name;
        std::function<View*(QRect)> make;
    };
    for (const Case& shown : {
             Case{"a rounded picture with a border, cut to its corners",
                  [&](QRect frame) {
                      auto* view = stage->put<ImageView>(frame);
                      view->setContentMode(ContentMode::Fill);
                      view->setPixmap(picture);
                      view->setCornerRadius(frame.height() / 2.0);
                      view->setBorder(Qt::white, 1);
                      view->setClipsToCorners(true);
                      return view;
                  }},
             Case{"a label half faded, at an edge",
                  [&](QRect frame) {
                      auto* view = stage->put<Label>(frame, "观众 128", 17, Qt::white);
                      view->setOpacity(0.5);
                      view->setFadedEdge(Qt::RightEdge, 20);
                      return view;
                  }},
             Case{"a button's title swelling",
                  [&](QRect frame) {
                      auto* view = stage->put<Button>(frame, "x 12", 15, Qt::yellow);
                      view->setFill(Colors::black(0.4));
                      view->setCornerRadius(8);
                      view->setScale(1.4);
                      return view;
                  }},
             Case{"a filled view turned",
                  [&](QRect frame) {
                      auto* view = stage->put<View>(frame);
                      view->setGradient(Qt::green, Colors::black(0.2), Qt::Horizontal);
                      view->setCornerRadius(12);
                      view->setRotation(30);
                      return view;
                  }},
             Case{"a row of rounded pictures, faded at its end, one of them hidden",
                  [&](QRect frame) {
                      auto* row = stage->put<View>(frame);
                      for (int index = 0; index < 4; ++index) {
                          auto* avatar = row->add<ImageView>(QString(), ContentMode::Fill);
                          avatar->setFrame({index * 24, 4, 32, 32});
                          avatar->setPixmap(picture);
                          avatar->setCornerRadius(16);
                          avatar->setClipsToCorners(true);
                          avatar->setVisible(index != 1);
                      }
                      row->setFadedEdge(Qt::RightEdge, 28);
                      return row;
                  }},
             Case{"a faded panel, a label in it cut by its frame and a button half out of it",
                  [&](QRect frame) {
                      auto* panel = stage->put<View>(frame, Colors::black(0.3));
                      panel->setCornerRadius(10);
                      auto* inner = panel->add<View>(Qt::blue);
                      inner->setFrame({10, 5, 50, 30});
                      inner->add<Label>("直播中 00:12", 15, Qt::white)->setFrame({-10, 5, 90, 20});
                      auto* button = panel->add<Button>("关注", 13, Qt::white);
                      button->setFill(Qt::red);
                      button->setFrame({60, 20, 40, 30});
                      panel->setOpacity(0.7);
                      return panel;
                  }},
         }) {
        const QRect aloneFrame(40, 100, 80, 40);
        const QRect twinFrame(220, 100, 80, 40);
        View* alone = shown.make(aloneFrame);
        View* twin = shown.make(twinFrame);
        (new QWidget(twin))->hide();
        bool painted = false;
        onNextPaint(alone, [&] { painted = true; });
        settle();

        const QImage shot = screen().grab().toImage();
        EXPECT_EQ(around(shot, aloneFrame), around(shot, twinFrame)) << shown.name;
        EXPECT_NE(around(shot, aloneFrame), around(stageAlone, aloneFrame)) << shown.name << ": it shows";
        EXPECT_TRUE(painted) << shown.name << ": what watches the view's paints sees them";
        alone->dispose();
        twin->dispose();
    }
}

TEST_F(ControlsTest, ABackdropBlursWhatLiesBeneathThePanelAndFollowsItsChanges) {
    /// Black and white stripes two points wide: as sharp as anything beneath a panel can be.
    struct Stripes : View {
        void paint(QPainter& painter) override {
            for (int x = 0; x < width(); x += 4)
                painter.fillRect(x, 0, 2, height(), Qt::white);
        }
    };
    stage->put<Stripes>({0, 0, 180, 500})->setBackground(Qt::black);
    auto* right = stage->put<View>({180, 0, 195, 500}, Qt::blue);
    auto* panel = stage->put<View>({40, 100, 300, 200});
    auto* backdrop = Backdrop::addTo(panel, Colors::black(0.5));
    auto* label = panel->add<Label>("标题", 17, Qt::white);
    label->setFrame({200, 80, 80, 40});
    // Above the panel, so none of it belongs in the panel's ground.
    stage->put<View>({100, 150, 40, 40}, Qt::red);
    settle();

    QImage ground = backdrop->grab().toImage();
    EXPECT_LT(sharpestStep(ground, backdrop->rect()), 12) << "the stripes alone would step by 127";
    const QColor overStripes = ground.pixelColor(QPoint(30, 30) * ground.devicePixelRatio());
    EXPECT_NEAR(overStripes.red(), overStripes.blue(), 8) << "grey";
    EXPECT_NEAR(overStripes.red(), 64, 24) << "half white, then half black over it";
    const QColor overBlue = ground.pixelColor(QPoint(200, 60) * ground.devicePixelRatio());
    EXPECT_NEAR(overBlue.blue(), 127, 12);
    EXPECT_LT(overBlue.red(), 16);
    const QColor underRed = ground.pixelColor(QPoint(80, 70) * ground.devicePixelRatio());
    EXPECT_NEAR(underRed.red(), underRed.green(), 8) << "what lies above is left out";
    const QColor underLabel = ground.pixelColor(QPoint(240, 100) * ground.devicePixelRatio());
    EXPECT_LT(underLabel.red(), 16) << "and so is what the panel holds";

    right->setBackground(Qt::green);
    advance(1s);
    ground = backdrop->grab().toImage();
    const QColor overGreen = ground.pixelColor(QPoint(200, 60) * ground.devicePixelRatio());
    EXPECT_NEAR(overGreen.green(), 127, 12) << "what lies beneath changed";
    EXPECT_LT(overGreen.blue(), 16);
}

TEST_F(ControlsTest, ARoundedPictureFollowsItsPictureAndItsSize) {
    auto* view = stage->put<ImageView>({100, 100, 60, 60});
    view->setContentMode(ContentMode::Fill);
    view->setCornerRadius(30);
    const auto filled = [](const QColor& color) {
        QPixmap picture(60, 60);
        picture.fill(color);
        return picture;
    };
    view->setPixmap(filled(Qt::red));
    settle();
    const QColor page = colorAt({90, 90});
    EXPECT_EQ(colorAt({130, 130}), Qt::red);
    EXPECT_EQ(colorAt({102, 102}), page) << "a corner";

    view->setPixmap(filled(Qt::blue));
    settle();
    EXPECT_EQ(colorAt({130, 130}), Qt::blue);

    view->setFrame({100, 100, 120, 60});
    settle();
    EXPECT_EQ(colorAt({200, 130}), Qt::blue) << "the picture fills the wider view";
    EXPECT_EQ(colorAt({218, 102}), page) << "a corner";
}

TEST_F(ControlsTest, AViewThatHoldsOnlyOthersPaintsWhatItIsGivenLater) {
    auto* holder = stage->put<View>({100, 100, 60, 60});
    holder->add<View>(Qt::blue)->setFrame({0, 0, 20, 20});
    settle();
    const QColor page = colorAt({140, 140});
    EXPECT_EQ(colorAt({110, 110}), Qt::blue);

    holder->setBackground(Qt::red);
    settle();
    EXPECT_EQ(colorAt({140, 140}), Qt::red) << "a fill";
    EXPECT_EQ(colorAt({110, 110}), Qt::blue);

    holder->setBackground(Qt::transparent);
    holder->setBorder(Qt::green, 4);
    settle();
    EXPECT_EQ(colorAt({140, 140}), page);
    EXPECT_EQ(colorAt({158, 140}), Qt::green) << "a border";
}

TEST_F(ControlsTest, AScaleRunsWithTheClockAndChainsItsWayBack) {
    auto* view = stage->put<View>({100, 100, 40, 40}, Qt::black);
    view->scaleTo(1.5, 100ms, [view] { view->scaleTo(1, 100ms); });
    advance(50ms);
    EXPECT_GT(view->scale(), 1.2);
    EXPECT_LT(view->scale(), 1.5);
    advance(100ms);
    EXPECT_LT(view->scale(), 1.5) << "on its way back";
    EXPECT_GT(view->scale(), 1);
    advance(100ms);
    EXPECT_EQ(view->scale(), 1);
}

TEST_F(ControlsTest, AnIdleWindowPaintsNothing) {
    PaintCounter counter;
    CommonFunc::showTip("hello", stage);
    advance(2s);

    QCoreApplication::instance()->installEventFilter(&counter);
    advance(30s);
    EXPECT_EQ(counter.paints, 0);
}

TEST_F(ControlsTest, AViewThatChangesByItselfIsPaintedWithTheNextBeatWhileSomethingMoves) {
    auto* video = stage->put<View>({0, 100, 300, 170}, Qt::black);
    advance(1s);
    PaintCounter counter;
    video->installEventFilter(&counter);
    auto ticker = std::make_unique<FrameTicker>();
    ticker->start([](Duration) {});

    FrameClock::updateWithBeat(video);
    FrameClock::updateWithBeat(video);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0) << "it waits for the beat";
    advance(FrameClock::kFrame);
    EXPECT_EQ(counter.paints, 1) << "once for both";

    ticker.reset();
    advance(FrameClock::kFrame);
    FrameClock::updateWithBeat(video);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 2) << "nothing moves: at once";
}

TEST_F(ControlsTest, WhatMovesOverAVideoIsPaintedWithItsPicturesWhileTheyCome) {
    auto* video = stage->put<View>({0, 100, 300, 170}, Qt::black);
    // Beside the video rather than over it, so that it is painted only when it asks to be.
    auto* lines = stage->put<View>({0, 300, 300, 170});
    advance(1s);
    PaintCounter videoPaints;
    PaintCounter linePaints;
    video->installEventFilter(&videoPaints);
    lines->installEventFilter(&linePaints);
    auto ticker = std::make_unique<FrameTicker>();
    ticker->start([](Duration) {});

    // A picture every other beat, as a video of 30 pictures a second brings.
    for (int beat = 0; beat < 10; ++beat) {
        if (beat % 2 == 0)
            FrameClock::updateWithBeat(video);
        FrameClock::updateWithPicture(lines);
        advance(FrameClock::kFrame);
    }
    EXPECT_EQ(videoPaints.paints, 5);
    EXPECT_EQ(linePaints.paints, 5) << "with each picture, not with each beat";

    advance(100ms);
    EXPECT_EQ(linePaints.paints, 6) << "the last request waited for a picture that did not come";
    FrameClock::updateWithPicture(lines);
    advance(FrameClock::kFrame);
    EXPECT_EQ(linePaints.paints, 7) << "pictures stopped: with the beat";

    FrameClock::updateWithBeat(video);
    advance(FrameClock::kFrame);
    FrameClock::updateWithPicture(lines);
    ticker.reset();
    advance(FrameClock::kFrame);
    EXPECT_EQ(linePaints.paints, 8) << "pictures come, but the last beat leaves nothing waiting";
    FrameClock::updateWithPicture(lines);
    QCoreApplication::processEvents();
    EXPECT_EQ(linePaints.paints, 9) << "nothing moves: at once";
}

TEST_F(ControlsTest, ATickerThatMovesOverAVideoStepsWithItsPicturesWhileTheyCome) {
    auto* video = stage->put<View>({0, 100, 300, 170}, Qt::black);
    advance(1s);
    int everyBeat = 0;
    int withPictures = 0;
    FrameTicker beats;
    beats.start([&everyBeat](Duration) { ++everyBeat; });
    FrameTicker pictures(FrameTicker::Motion::Endless, FrameTicker::Cadence::WithPictures);
    pictures.start([&withPictures](Duration) { ++withPictures; });

    for (int beat = 0; beat < 10; ++beat) {
        if (beat % 2 == 0)
            FrameClock::updateWithBeat(video);
        advance(FrameClock::kFrame);
    }
    EXPECT_EQ(everyBeat, 10);
    EXPECT_EQ(withPictures, 5) << "with each picture, not with each beat";

    advance(100ms);
    const int afterPictures = withPictures;
    advance(FrameClock::kFrame * 4);
    EXPECT_EQ(withPictures, afterPictures + 4) << "pictures stopped: with every beat";
}

TEST_F(ControlsTest, TheTraceHoldsEveryFrameOfAMotionOnceItRestsAndEachMarkAfterTheFramesBeforeIt) {
    const QTemporaryDir folder;
    device.provide<Trace>(folder.filePath("trace"));
    const auto lines = [&folder] {
        QFile trace(folder.filePath("trace"));
        QStringList names;
        if (trace.open(QIODevice::ReadOnly)) {
            for (const QString& line : QString(trace.readAll()).split('\n', Qt::SkipEmptyParts))
                names += line.section(' ', 1, 1);
        }
        return names;
    };
    // A frame ends when the main thread would next wait for events.
    const auto beat = [this] {
        advance(FrameClock::kFrame);
        emit QAbstractEventDispatcher::instance()->aboutToBlock();
    };
    FrameTicker keepsBeating(FrameTicker::Motion::Endless);
    keepsBeating.start([](Duration) {});

    struct Case {
        const char* name;
        bool stopsInItsLastFrame;
    };
    for (const Case& each : {Case{"stopped by its last frame", true}, Case{"stopped between beats", false}}) {
        SCOPED_TRACE(each.name);
        const qsizetype before = lines().size();
        int frames = 0;
        FrameTicker motion(FrameTicker::Motion::Settling);
        motion.start([&](Duration) {
            if (++frames == 4 && each.stopsInItsLastFrame)
                motion.stop();
        });
        beat();
        beat();
        Trace::mark("touch");
        EXPECT_EQ(lines().mid(before), (QStringList{"frame", "frame", "touch"}));
        beat();
        beat();
        if (!each.stopsInItsLastFrame)
            motion.stop();
        beat();
        beat();
        EXPECT_EQ(frames, 4);
        EXPECT_EQ(lines().mid(before), (QStringList{"frame", "frame", "touch", "frame", "frame"}))
            << "the motion is at rest, and every frame of it is in the file";
    }
}

TEST_F(ControlsTest, KeptTextDrawsWhatDrawTextDrawsToThePixel) {
    struct Case {
        const char* name;
        QString text;
        QFont font;
        QRectF box;
        std::function<void(QPainter&)> prepare;
    };
    const QFont title = Fonts::of({.size = 15});
    const auto none = [](QPainter&) {};
    const std::vector<Case> cases{
        {"ideographs and digits, at a fraction of a pixel", "观众 128", title, {10.3, 7.6, 120, 30.5}, none},
        {"latin, bold, in a box too small",
         "Follow +",
         Fonts::of({.size = 17, .bold = true}),
         {5, 5, 20, 8},
         none},
        {"two lines and a trailing space", "第一行\nsecond ", Fonts::of({.size = 12}), {0, 0, 150, 60}, none},
        {"scaled and turned",
         "x 12",
         title,
         {20, 10, 60, 24},
         [](QPainter& painter) {
             painter.scale(1.4, 1.4);
             painter.rotate(12);
         }},
        {"faded, right to left",
         "礼物 (3)",
         title,
         {0, 10, 140, 30},
         [](QPainter& painter) {
             painter.setOpacity(0.6);
             painter.setLayoutDirection(Qt::RightToLeft);
         }},
    };
    const auto drawn = [](const Case& each, QImage::Format format, const auto& draw) {
        QImage image(160, 70, format);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QLinearGradient under(0, 0, 160, 70);
        under.setColorAt(0, Qt::darkBlue);
        under.setColorAt(1, Colors::black(0.3));
        painter.fillRect(image.rect(), under);
        each.prepare(painter);
        painter.setFont(each.font);
        painter.setPen(Qt::yellow);
        draw(painter);
        return image;
    };
    KeptText kept;
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        // One kept text for every case, so that each case also shows that a change is laid out anew.
        for (const Case& each : cases) {
            SCOPED_TRACE(std::string(each.name) +
                         (format == QImage::Format_RGB32 ? ", opaque" : ", translucent"));
            const QImage expected = drawn(each, format, [&](QPainter& painter) {
                painter.drawText(each.box, Qt::AlignCenter | Qt::TextDontClip, each.text);
            });
            for (int time = 0; time < 2; ++time) {
                EXPECT_EQ(drawn(each, format,
                                [&](QPainter& painter) { kept.drawCentred(painter, each.box, each.text); }),
                          expected)
                    << "drawn for the " << (time == 0 ? "first" : "second") << " time";
            }
            EXPECT_NE(expected, drawn(each, format, [](QPainter&) {})) << "the case draws some text";
        }
    }
}

TEST_F(ControlsTest, EveryPictureOfTheCatalogueDrawsSomething) {
    for (const QString& name : Pictures::listedNames()) {
        const QImage picture = Pictures::named(name).toImage();
        QImage blank = picture;
        blank.fill(Qt::transparent);
        EXPECT_TRUE(!picture.isNull() && picture != blank) << name;
    }
}

}  // namespace
}  // namespace rovane
