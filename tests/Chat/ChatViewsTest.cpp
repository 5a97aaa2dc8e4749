#include "App/State/RVAPIConfig.h"
#include "Chat/Model/RVEmojiFile.h"
#include "Chat/View/ChatListView.h"
#include "Chat/View/MPBarrageRender.h"
#include "Chat/View/RVKeywordAnimView.h"
#include "Chat/View/RVMoreView.h"
#include "Gift/Model/GiftCommands.h"
#include "Support/AppTest.h"
#include "Support/StagePage.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/ListView.h"
#include "Ui/Trace.h"
#include "sandbox/Streams.h"

#include <QRegularExpression>

namespace rovane {
namespace {

/// A line of one colour over a picture close to it, as a blue line over blue video.
struct LineOverPicture {
    QColor line;
    QColor picture;
};

constexpr LineOverPicture kLinesOverPictures[] = {
    {{40, 133, 245}, {78, 168, 210}},    // the colour line's blue over the sky of a stream
    {{57, 89, 227}, {40, 70, 170}},      // the viewer's own blue over deep blue
    {{0, 152, 73}, {30, 120, 60}},       // green over grass
    {{194, 18, 238}, {150, 40, 190}},    // purple over purple
    {{255, 255, 255}, {225, 228, 232}},  // white over snow
};

/// Below this, a line melts into the picture at a glance; the blend at the strokes' edges counts against it.
constexpr double kLeastContrast = 2.0;

/// An sRGB channel as light: proportional to what reaches the eye.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

/// How far apart two colours look: the distance in CIE L*a*b* under daylight, where 2 is about the least a
/// person notices and colours some tens apart are told apart at a glance.
double colourDistance(const QColor& one, const QColor& other) {
    const auto lab = [](const QColor& colour) {
        const double red = linear(colour.redF());
        const double green = linear(colour.greenF());
        const double blue = linear(colour.blueF());
        const auto f = [](double t) {
            constexpr double kSmall = 6.0 / 29;
            return t > kSmall * kSmall * kSmall ? std::cbrt(t) : t / (3 * kSmall * kSmall) + 4.0 / 29;
        };
        const double x = f((0.4124 * red + 0.3576 * green + 0.1805 * blue) / 0.95047);
        const double y = f(0.2126 * red + 0.7152 * green + 0.0722 * blue);
        const double z = f((0.0193 * red + 0.1192 * green + 0.9505 * blue) / 1.08883);
        return std::array{116 * y - 16, 500 * (x - y), 200 * (y - z)};
    };
    const std::array<double, 3> first = lab(one);
    const std::array<double, 3> second = lab(other);
    return std::hypot(first[0] - second[0], first[1] - second[1], first[2] - second[2]);
}

/// `top`, of its own opacity, laid over an opaque `under`.
QColor over(const QColor& top, const QColor& under) {
    const auto mix = [&top](double upper, double lower) {
        return upper * top.alphaF() + lower * (1 - top.alphaF());
    };
    return QColor::fromRgbF(float(mix(top.redF(), under.redF())), float(mix(top.greenF(), under.greenF())),
                            float(mix(top.blueF(), under.blueF())));
}

/// The chat over the video as the portrait room and the broadcast build it, its look open to the test.
class ChatOverVideo : public MPBarrageView {
public:
    using ChatListView::look;
};

/// How well a line of that colour stands out in a picture: the contrast between its colour and the mean of
/// the pixels round its strokes, a point and a half out, past the pixel where a stroke's edge blends.
double ringContrast(const QImage& picture, const QColor& line) {
    const QRect inside = picture.rect();
    const auto isLine = [&](int x, int y) {
        if (!inside.contains(x, y))
            return false;
        const QColor pixel = picture.pixelColor(x, y);
        return std::abs(pixel.red() - line.red()) + std::abs(pixel.green() - line.green()) +
                   std::abs(pixel.blue() - line.blue()) <
               24;
    };
    const auto lineWithin = [&](int x, int y, int reach) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                if (isLine(x + dx, y + dy))
                    return true;
            }
        }
        return false;
    };
    const int reach = int(std::ceil(1.5 * picture.devicePixelRatio()));
    double ring = 0;
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (lineWithin(x, y, reach) && !lineWithin(x, y, 1)) {
                ring += luminance(picture.pixelColor(x, y));
                ++count;
            }
        }
    }
    if (count == 0)
        return 0;
    const double around = ring / count;
    const double own = luminance(line);
    return (std::max(around, own) + 0.05) / (std::min(around, own) + 0.05);
}

class ChatViewsTest : public AppTest {
protected:
    ChatViewsTest() {
        launch();
        stage = open<StagePage>();
    }

    MPBarrageRender* flyingLayer(QSize size) {
        auto* layer = stage->put<MPBarrageRender>({{0, 40}, size});
        layer->start();
        return layer;
    }

    static MPBarrageDescriptor item(const QString& text,
                                    MPBarrageDescriptor::Rows rows = MPBarrageDescriptor::Rows::All) {
        return {.pos = rows, .attributedText = {{.text = text}}};
    }

    /// Lets frames pass.
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            clock.advance(FrameClock::kFrame);
    }

    static ChatRow said(const QJsonObject& line) { return ChatRow::fromJson(ChatLineKind::Chat, Json(line)); }

    static ChatRow numbered(int index) {
        return said({{"fromname", "甲"}, {"content", QString("第%1条").arg(index)}});
    }

    /// Says lines `first` to `last`, no more in a frame than a frame shows.
    void say(ChatListView* chat, int first, int last) {
        for (int index = first; index <= last; ++index) {
            chat->addMessage(numbered(index));
            if ((index - first + 1) % int(ChatListView::kMostLinesAFrame) == 0)
                frames(1);
        }
        frames(1);
    }

    StagePage* stage = nullptr;
};

TEST_F(ChatViewsTest, TheFlyingLayerHasARowForEachThirtyPoints) {
    EXPECT_EQ(flyingLayer({375, 100})->trackNumber(), 3);
    EXPECT_EQ(flyingLayer({375, 90})->trackNumber(), 3);
    MPBarrageRender* low = flyingLayer({375, 29});
    EXPECT_EQ(low->trackNumber(), 0);
    low->addDescriptor(item("没有地方飞"));
    frames(10);
    EXPECT_EQ(low->flyingCount(), 0u);
    EXPECT_FALSE(low->isMoving());
}

TEST_F(ChatViewsTest, ItemsFlyOnlyInTheRowsTheyAllow) {
    struct Case {
        MPBarrageDescriptor::Rows rows;
        std::set<int> allowed;
    };
    for (const Case& each : std::vector<Case>{{MPBarrageDescriptor::Rows::UpperHalf, {0, 1, 2}},
                                              {MPBarrageDescriptor::Rows::LowerHalf, {3, 4, 5, 6}},
                                              {MPBarrageDescriptor::Rows::All, {0, 1, 2, 3, 4, 5, 6}}}) {
        MPBarrageRender* layer = flyingLayer({375, 210});
        for (int index = 0; index < 10; ++index)
            layer->addDescriptor(item(QString("第%1条").arg(index), each.rows));
        frames(12);
        const std::vector<int> rows = layer->flyingRows();
        EXPECT_EQ(std::set(rows.begin(), rows.end()), each.allowed) << int(each.rows);
        EXPECT_EQ(rows.size(), each.allowed.size()) << "one item a row until the first moves in";
        layer->dispose();
    }
}

TEST_F(ChatViewsTest, AnItemWithoutARowHoldsBackThoseBehindIt) {
    MPBarrageRender* layer = flyingLayer({375, 30});
    layer->addDescriptor(item("上半", MPBarrageDescriptor::Rows::UpperHalf));
    layer->addDescriptor(item("全部"));
    frames(30);
    EXPECT_EQ(layer->flyingCount(), 0u);
    EXPECT_EQ(layer->waitingCount(), 2u);
}

TEST_F(ChatViewsTest, AnItemCrossesInTheWidthOverTheRowSpeedAndTheNextFollowsItsTail) {
    MPBarrageRender* layer = flyingLayer({600, 30});
    layer->addDescriptor(item("一条很长很长很长很长的弹幕"));
    layer->addDescriptor(item("第二条"));
    frames(3);
    EXPECT_EQ(layer->flyingCount(), 1u);
    EXPECT_EQ(layer->waitingCount(), 1u);
    // Rows fly at 50 to 79 points a second: 600 points take 7.6 to 12 seconds.
    advance(7s);
    EXPECT_EQ(layer->waitingCount(), 0u) << "the tail of the first has moved in";
    EXPECT_EQ(layer->flyingCount(), 2u);
    advance(6s);
    EXPECT_LE(layer->flyingCount(), 1u);
    advance(8s);
    EXPECT_EQ(layer->flyingCount(), 0u);
    EXPECT_FALSE(layer->isMoving()) << "the frame clock stops when nothing moves";
}

TEST_F(ChatViewsTest, AFlyingLineIsItsTextInItsColourInsideADarkRim) {
    MPBarrageRender* layer = flyingLayer({375, 30});
    layer->addDescriptor({.textColor = QColor(255, 222, 0), .attributedText = {{.text = "国王回来了"}}});
    advance(2s);
    QImage picture(layer->size(), QImage::Format_RGB32);
    picture.fill(Qt::blue);
    layer->render(&picture);
    int text = 0;
    int rim = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor color = picture.pixelColor(x, y);
            text += color.red() > 200 && color.green() > 180 && color.blue() < 80;
            rim += color.red() < 60 && color.green() < 60 && color.blue() < 60;
        }
    }
    EXPECT_GT(text, 50);
    EXPECT_GT(rim, text / 4) << "the rim goes round the strokes";
    EXPECT_LT(rim, 4 * text) << "and is thin";
}

TEST_F(ChatViewsTest, ALineOfAnyColourStandsOutOfAPictureOfTheSameColour) {
    const double ratio = screen().devicePixelRatioF();
    for (const auto& [line, ground] : kLinesOverPictures) {
        MPBarrageRender* flying = flyingLayer({375, 30});
        flying->addDescriptor(
            {.fontSize = 18, .textColor = line, .attributedText = {{.text = "这波操作太秀了"}}});
        auto* chat = stage->put<MPBarrageView>({0, 80, 375, 120});
        chat->addMessageTip("这波操作太秀了", line);
        advance(2s);
        for (const auto& [what, view] :
             {std::pair<const char*, QWidget*>{"flying", flying}, {"chat", chat}}) {
            QImage picture(view->size() * ratio, QImage::Format_RGB32);
            picture.setDevicePixelRatio(ratio);
            picture.fill(ground);
            view->render(&picture, {}, {}, QWidget::DrawChildren);
            EXPECT_GE(ringContrast(picture, line), kLeastContrast)
                << what << " " << line.name().toStdString() << " over " << ground.name().toStdString();
        }
        flying->dispose();
        chat->dispose();
    }
}

TEST_F(ChatViewsTest, TheColouredLinesOverTheVideoStandApartFromItsBluesAtLeastAsFarAsItsWhiteLines) {
    const auto* chat = stage->put<ChatOverVideo>({0, 80, 375, 120});
    const ChatLineStyle& text = chat->look().text;
    // The blues of the streams' sweep, from corner to corner, under the bubble behind each line.
    const QRegularExpression hex("0x([0-9A-Fa-f]{6})");
    std::vector<QColor> pictures;
    for (const QRegularExpressionMatch& found : hex.globalMatch(sandbox::StreamLook{}.colours))
        pictures.push_back(over(chat->look().bubble, QColor("#" + found.captured(1))));
    ASSERT_EQ(pictures.size(), 2U);
    for (const QColor& picture : pictures) {
        const double white = colourDistance(text.textColor, picture);
        for (const auto& [what, colour] : {std::pair{"names", text.nameColor},
                                           {"system lines", text.systemColor},
                                           {"gifts", text.giftColor}}) {
            EXPECT_GE(colourDistance(colour, picture), white)
                << what << " in " << colour.name().toStdString() << " over " << picture.name().toStdString();
        }
    }
}

TEST_F(ChatViewsTest, StartForgetsWhatFliesAndTheQueueKeepsTheNewest) {
    MPBarrageRender* layer = flyingLayer({375, 90});
    for (int index = 0; index < 5; ++index)
        layer->addDescriptor(item("一"));
    frames(5);
    ASSERT_GT(layer->flyingCount(), 0u);
    layer->start();
    EXPECT_EQ(layer->flyingCount() + layer->waitingCount(), 0u);

    MPBarrageRender* closed = stage->put<MPBarrageRender>({0, 0, 375, 90});
    for (size_t index = 0; index < MPBarrageRender::kMostWaiting + 5; ++index)
        closed->addDescriptor(item("等"));
    EXPECT_EQ(closed->waitingCount(), MPBarrageRender::kMostWaiting);
}

TEST_F(ChatViewsTest, FlyingTextOfChatLinesAndGifts) {
    const auto colours = [](const QJsonObject& command) {
        std::vector<QColor> found;
        for (const TextRun& run : MPBarrageRender::flyingLine(said(command)))
            found.push_back(run.color);
        return found;
    };
    const QJsonObject viewer{
        {"cmdid", "chatmessage"}, {"fromname", "甲"}, {"content", "好"}, {"permission", 9}};
    EXPECT_EQ(colours(viewer), (std::vector<QColor>{QColor(255, 222, 0), Qt::white}));
    QJsonObject manager = viewer;
    manager["permission"] = 10;
    EXPECT_EQ(colours(manager), (std::vector<QColor>{QColor(254, 67, 0), QColor(254, 67, 0)}));

    const auto gift = [](int tid) {
        return GiftGiven::fromJson(Json(QJsonObject{{"tid", tid}, {"nickname", "乙"}, {"count", 3}}));
    };
    EXPECT_TRUE(MPBarrageRender::flyingGift(gift(2)).empty());
    EXPECT_EQ(plainText(MPBarrageRender::flyingGift(gift(1))), "乙给主播送X3");

    EXPECT_EQ(MPBarrageRender::getGiftIcon("gifts/1.png", ""),
              RVAPIConfig::shared().baseUrl() + "/gifts/1.png");
    EXPECT_EQ(MPBarrageRender::getGiftIcon("https://a/b.png", "https://c/"), "https://a/b.png");
    EXPECT_EQ(MPBarrageRender::getGiftIcon("", "https://c/"), "");
}

TEST_F(ChatViewsTest, TheChatListKeepsABoundedHistoryAndUpdatesOnceAFrame) {
    auto* chat = stage->put<RVBarrageView>({0, 40, 375, 400});
    auto* list = chat->findChild<ListView*>();
    chat->addMessage(numbered(0));
    chat->addMessage(numbered(1));
    EXPECT_EQ(list->rowCount(), 0) << "nothing is laid out in the list before the frame";
    frames(1);
    EXPECT_EQ(list->rowCount(), 2);
    say(chat, 2, 599);
    EXPECT_EQ(list->rowCount(), int(ChatListView::kMostLines));
    EXPECT_TRUE(shows("甲：第599条"));
    EXPECT_EQ(chat->lines().front().row.text, "第100条");
    EXPECT_EQ(chat->droppedLines(), 0) << "every line was shown before it left the history";
    chat->cleanup();
    EXPECT_EQ(list->rowCount(), 0);
}

TEST_F(ChatViewsTest, ABurstRunsThroughTheListAScreenfulAFrameAndLosesOnlyWhatTheHistoryCannotHold) {
    QTemporaryDir folder;
    device.provide<Trace>(folder.filePath("trace"));
    auto* chat = stage->put<RVBarrageView>({0, 40, 375, 400});
    auto* list = chat->findChild<ListView*>();
    say(chat, 0, 9);
    const auto burst = [chat](int first, int count) {
        for (int index = first; index < first + count; ++index)
            chat->addMessage(numbered(index));
    };
    const auto shownTexts = [chat, list] {
        QStringList texts;
        for (int row = 0; row < list->rowCount(); ++row)
            texts << chat->lines()[size_t(row)].row.text;
        return texts;
    };

    // Within one frame, fewer than the history holds: all of them show, the oldest first, after what was.
    constexpr int kBurst = 100;
    burst(10, kBurst);
    frames(1);
    EXPECT_EQ(list->rowCount(), 10 + int(ChatListView::kMostLinesAFrame)) << "a screenful a frame";
    EXPECT_EQ(shownTexts().mid(9, 2), (QStringList{"第9条", "第10条"}));
    frames(kBurst / int(ChatListView::kMostLinesAFrame) + 1);
    EXPECT_EQ(list->rowCount(), 10 + kBurst);
    EXPECT_TRUE(shows(QString("甲：第%1条").arg(9 + kBurst)));
    EXPECT_EQ(chat->droppedLines(), 0);

    // More than it holds: the history keeps the newest, and the lines that left it unshown are counted.
    constexpr int kFlood = int(ChatListView::kMostLines) + 100;
    burst(10 + kBurst, kFlood);
    frames(int(ChatListView::kMostLines / ChatListView::kMostLinesAFrame) + 1);
    ASSERT_EQ(list->rowCount(), int(ChatListView::kMostLines));
    EXPECT_TRUE(std::ranges::all_of(chat->lines(), &RVMessage::isLaidOut));
    EXPECT_EQ(chat->lines().front().row.text, QString("第%1条").arg(10 + kBurst + 100));
    EXPECT_EQ(chat->droppedLines(), 100);
    QFile trace(folder.filePath("trace"));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    EXPECT_TRUE(trace.readAll().contains("chat-lines-dropped="));
}

TEST_F(ChatViewsTest, LinesThatCameBeforeTheListHadItsWidthAreLaidOutToIt) {
    // The size that a widget has before anything lays it out.
    auto* chat = stage->put<RVBarrageView>({0, 40, 100, 30});
    chat->addMessage(said({{"fromname", "甲"}, {"content", "一条不算短的弹幕，刚进来就说了"}}));
    chat->addMessageTip("系统提示", Qt::red);
    chat->setFrame({0, 40, 375, 400});
    settle();
    for (const RVMessage& line : chat->lines()) {
        EXPECT_EQ(line.cellWidth, 375);
        EXPECT_LT(line.size().height(), 20) << "one line of text: " << line.text.toStdString();
    }
    EXPECT_TRUE(shows("系统提示"));
}

TEST_F(ChatViewsTest, ALineDroppedFromTheHistoryStillShowsUntilTheNextFrame) {
    auto* chat = stage->put<RVBarrageView>({0, 40, 375, 400});
    auto* list = chat->findChild<ListView*>();
    say(chat, 0, int(ChatListView::kMostLines) - 1);
    list->scrollToTop();
    settle();
    ASSERT_TRUE(shows("甲：第0条"));
    chat->addMessage(said({{"fromname", "乙"}, {"content", "新来的"}}));
    EXPECT_TRUE(shows("甲：第0条")) << "the row on screen keeps its line";
    chat->grab();
    frames(1);
    EXPECT_TRUE(shows("乙：新来的"));
}

TEST_F(ChatViewsTest, EachKindOfLineSaysWhatHappened) {
    struct Case {
        ChatLineKind kind;
        QJsonObject command;
        QString text;
    };
    const std::vector<Case> cases{
        {ChatLineKind::Chat,
         {{"fromname", "甲"}, {"content", "<i>好</i>[微笑]"}, {"level", 3}},
         "甲：<i>好</i>"},
        {ChatLineKind::Gift,
         {{"data", QJsonObject{{"nickname", "乙"}, {"count", 2}, {"classifier", "朵"}, {"name", "玫瑰"}}}},
         "乙送给主播2朵玫瑰"},
        {ChatLineKind::Welcome, {{"data", QJsonObject{{"fansname", "丙"}}}}, "欢迎丙进入直播间"},
        {ChatLineKind::BlockNotice,
         {{"blockname", "丁"}, {"operatename", "房管"}, {"action", 1}},
         "丁已被房管禁言"},
        {ChatLineKind::BlockNotice,
         {{"blockname", "丁"}, {"operatename", "房管"}, {"action", 0}},
         "丁已被房管解除禁言"},
        {ChatLineKind::SignIn, {}, "亲爱的, 欢迎来到的直播间"},
        {ChatLineKind::Tip,
         {{"data", QJsonObject{{"tip_text", "请文明发言"}, {"color", "#ff0000"}}}},
         "请文明发言"},
        {ChatLineKind::FansSign, {{"nickname", "戊"}}, "戊 完成了今日粉丝签到"},
        {ChatLineKind::Other, {{"content", "什么"}}, ""},
    };
    for (const Case& each : cases) {
        const ChatRow row = each.kind == ChatLineKind::Gift
                                ? GiftGiven::fromJson(Json(each.command)["data"]).row()
                                : ChatRow::fromJson(each.kind, Json(each.command));
        const RVMessage line = RVMessage::make(row, 375, {.textColor = Qt::black});
        EXPECT_EQ(line.text.trimmed(), each.text) << int(each.kind);
        EXPECT_LE(line.size().width(), 375 - 40);
    }
}

TEST_F(ChatViewsTest, TheListOverTheVideoFadesAtTheTopOnlyOnceLinesLieAboveIt) {
    auto* chat = stage->put<MPBarrageView>({0, 300, 300, 150});
    for (int index = 0; index < 3; ++index)
        chat->addMessage(said({{"fromname", "甲"}, {"content", "短"}}));
    frames(1);
    EXPECT_FALSE(chat->isTopFaded()) << "all lines fit";
    for (int index = 0; index < 20; ++index)
        chat->addMessage(said({{"fromname", "甲"}, {"content", "又一条"}}));
    frames(1);
    EXPECT_TRUE(chat->isTopFaded());
    chat->findChild<ListView*>()->scrollToTop();
    EXPECT_FALSE(chat->isTopFaded());
}

TEST_F(ChatViewsTest, KeywordsRainTheirPicturesAndOthersLinesRestAfterThree) {
    auto* rain = stage->put<RVKeywordAnimView>({0, 40, 375, 400});
    EXPECT_FALSE(rain->showAnm(true, "发财")) << "no keywords before the room information";
    const Json fall = QJsonObject{{"list", QJsonArray{QJsonObject{{"words", "发财,新春"}}}}};
    rain->setModel(RVKeywordAnimModel::keywordAnmModelWithDict(fall));
    const RVKeywordAnimModel model = RVKeywordAnimModel::keywordAnmModelWithDict(fall);
    EXPECT_EQ(model.searchKeyword("发财"), (QStringList{"发财1", "发财2"}));
    EXPECT_EQ(model.searchKeyword("新春"), RVKeywordAnimModel::keywordDic().value("新年"));
    for (const QString line : {"恭喜发财", "发财 ", "我要发财"})
        EXPECT_FALSE(rain->showAnm(false, line)) << line.toStdString();

    const auto rainOnce = [&](bool own) {
        if (!rain->showAnm(own, "发财"))
            return false;
        EXPECT_TRUE(rain->isVisible());
        EXPECT_FALSE(rain->showAnm(true, "发财")) << "one rain at a time";
        advance(1s);
        EXPECT_GT(rain->particleCount(), 0u);
        advance(6s);
        EXPECT_FALSE(rain->isShowing());
        EXPECT_FALSE(rain->isVisible());
        return true;
    };
    EXPECT_TRUE(rainOnce(false));
    EXPECT_TRUE(rainOnce(false));
    EXPECT_TRUE(rainOnce(false));
    EXPECT_FALSE(rainOnce(false)) << "resting for a minute after the third";
    EXPECT_TRUE(rainOnce(true)) << "one's own line rains all the same";
    advance(40s);
    EXPECT_FALSE(rainOnce(false)) << "54 seconds after the third";
    advance(6s);
    EXPECT_TRUE(rainOnce(false));

    rain->setModel(RVKeywordAnimModel::keywordAnmModelWithDict(Json()));
    EXPECT_FALSE(rain->showAnm(true, "新年"));
}

TEST(Emoticons, PacksFillTheirPagesByTheScreenWidth) {
    const Scope scope;
    const std::vector<RVEmojiM>& packs = RVEmojiFile::shared().emojiModels();
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0].countOneLine(320), 6);
    EXPECT_EQ(packs[0].countOnePage(320), 17);
    EXPECT_EQ(packs[0].countOnePage(375), 20);
    EXPECT_EQ(packs[1].countOneLine(320), 4);
    EXPECT_EQ(packs[1].countOnePage(320), 8);
    EXPECT_EQ(packs[1].icons.size(), 15u);
    EXPECT_EQ(packs[0].countPageIndex(1, 375), int(packs[0].icons.size()) - 20);
}

TEST(Emoticons, DeleteTakesAKnownEmoticonWholeAndAnythingElseByOneCharacter) {
    const Scope scope;
    const RVEmojiFile& emojis = RVEmojiFile::shared();
    const std::vector<std::pair<QString, QString>> cases{
        {"ab[微笑]", "ab"}, {"ab[不认识]", "ab[不认识"}, {"[微笑]x]", "[微笑]x"}, {"[a]", "[a"},
        {"", ""},           {"[小凡开心]", ""},
    };
    for (const auto& [before, after] : cases)
        EXPECT_EQ(emojis.deletingBackward(before), after) << before.toStdString();
    EXPECT_EQ(emojis.getEmojisCodeByText("[小凡开心][小凡惊吓][微笑]"), 1 | 32);
    EXPECT_EQ(emojis.filterEmojiTextByText("好[微笑]呀[小凡开心]"), "好呀");
}

TEST_F(ChatViewsTest, TheMorePanelPlacesTheShownItemsFourARowAndCountsDownInMinutes) {
    auto* panel = stage->put<RVMoreView>(QRect(0, 100, 320, RVMoreView::kHeight));
    const auto origin = [panel](RVMoreView::Item item) { return panel->icon(item)->geometry().topLeft(); };
    // With 320 points, the gaps are 8 across and 21.67 down.
    EXPECT_EQ(origin(RVMoreView::SlotMachine), QPoint(8, 22));
    EXPECT_EQ(origin(RVMoreView::Settings), QPoint(242, 22));
    EXPECT_EQ(origin(RVMoreView::Recharge), QPoint(8, 113));
    EXPECT_EQ(origin(RVMoreView::PartnerGift), QPoint(86, 113));
    EXPECT_FALSE(panel->icon(RVMoreView::MuteList)->isVisible());
    panel->setIconHidden(false, RVMoreView::MuteList);
    panel->setIconHidden(true, RVMoreView::TaskCentre);
    settle();
    EXPECT_EQ(origin(RVMoreView::ChatMode), QPoint(86, 22)) << "a hidden item takes no place";
    EXPECT_EQ(origin(RVMoreView::MuteList), QPoint(86, 113));

    Button* slotMachine = panel->icon(RVMoreView::SlotMachine);
    const auto time = [slotMachine] { return slotMachine->findChild<Label*>(); };
    panel->setTimeHideWithType(RVMoreView::SlotMachine, false);
    EXPECT_EQ(slotMachine->picture(), "ic_laohuji_pressed");
    for (const auto& [seconds, shown] :
         std::vector<std::pair<int, QString>>{{125, "2:05"}, {3600, "60:00"}, {59, "0:59"}, {0, "0:59"}}) {
        panel->setTimeRemainWithType(RVMoreView::SlotMachine, seconds);
        EXPECT_EQ(time()->text(), shown) << seconds;
    }
    panel->setChanceWithType(RVMoreView::Settings, 3);
    EXPECT_TRUE(panel->icon(RVMoreView::Settings)->children().isEmpty()) << "a plain item has no badge";
    panel->setChatMode(false);
    EXPECT_EQ(panel->icon(RVMoreView::ChatMode)->title(), "返回视频");
}

}  // namespace
}  // namespace rovane
