#include "Chat/View/ChatListView.h"
#include "Chat/View/RVBlockUserViewController.h"
#include "Chat/View/RVEmojiView.h"
#include "Chat/View/RVKeyboardView.h"
#include "Chat/View/RVSendNoticeView.h"
#include "Common/View/RVBaseTableView.h"
#include "Common/View/RVRereshAutoFooter.h"
#include "Gift/Model/GiftCommands.h"
#include "Network/Barrage/BarrageTool.h"
#include "Platform/Device.h"
#include "Support/ChatTest.h"
#include "Support/StagePage.h"
#include "Ui/Alert.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/TextField.h"

namespace rovane {
namespace {

using sandbox::kGameRoom;

class ChatInputTest : public ChatTest {
protected:
    ChatInputTest() {
        launch();
        stage = open<StagePage>();
    }

    /// Joins the game room's chat as that account, leaving it first as a room does.
    void join(const QString& account) {
        BarrageTool::shared().closeSocket();
        signIn(account);
        enter(BarrageTool::shared(), roomInfo(kGameRoom));
        ASSERT_EQ(BarrageTool::shared().connectState(), BarrageState::SignedIn);
        if (list)
            list->setStanding(standing);
    }

    static Button* button(const QString& name) { return dynamic_cast<Button*>(find(name)); }

    StagePage* stage = nullptr;
    /// A list that follows the viewer's standing, as a room's does.
    ChatListView* list = nullptr;
};

TEST_F(ChatInputTest, TheEmoticonButtonRaisesThePanelAndThenGivesBackTheTextField) {
    auto* keyboard =
        stage->put<RVKeyboardView>({0, 667 - RVKeyboardView::kBarHeight, 375, RVKeyboardView::kHeight});
    QStringList sent;
    QObject::connect(keyboard, &RVKeyboardView::sendResource, keyboard,
                     [&sent](const QString& text) { sent += text; });
    tap("表情");
    EXPECT_EQ(keyboard->state(), RVKeyboardView::State::Active);
    EXPECT_EQ(keyboard->translation(), QPoint(0, -RVEmojiView::kHeight));
    EXPECT_EQ(button("表情")->picture(), "ic_jianpan_normal");

    tap("微笑");
    tap("大笑");
    EXPECT_EQ(keyboard->textField()->text(), "[微笑][大笑]");
    tap("删除");
    EXPECT_EQ(keyboard->textField()->text(), "[微笑]");
    tap("表情");
    EXPECT_TRUE(keyboard->textField()->isEditing());
    EXPECT_EQ(keyboard->translation(), QPoint(0, 0));
    type("好");
    press(Qt::Key_Return);
    EXPECT_EQ(sent, QStringList{"[微笑]好"});
    EXPECT_TRUE(keyboard->textField()->text().isEmpty());
    EXPECT_FALSE(keyboard->textField()->isEditing()) << "the typing ends with the line";
    EXPECT_EQ(keyboard->state(), RVKeyboardView::State::Idle);

    tap(keyboard->textField());
    press(Qt::Key_Return);
    EXPECT_TRUE(keyboard->textField()->isEditing()) << "Return on an empty field does nothing";
    type("x");
    EXPECT_EQ(keyboard->textField()->text(), "x");
    keyboard->textField()->setText({});

    tap("表情");
    tap("发送");
    EXPECT_EQ(sent.size(), 1) << "an empty field sends nothing";
    keyboard->tapAction();
    settle();
    EXPECT_EQ(keyboard->state(), RVKeyboardView::State::Idle);
}

TEST_F(ChatInputTest, TapsOnThePanelAsItGoesDownAfterASendReachNoEmoticon) {
    auto* keyboard =
        stage->put<RVKeyboardView>({0, 667 - RVKeyboardView::kBarHeight, 375, RVKeyboardView::kHeight});
    keyboard->emojiView()->setFnUnlockCode(1);
    QStringList sent;
    std::vector<int> goTypes;
    QObject::connect(keyboard, &RVKeyboardView::sendResource, keyboard,
                     [&sent](const QString& text) { sent += text; });
    QObject::connect(keyboard, &RVKeyboardView::emojiGoType, keyboard,
                     [&goTypes](int type) { goTypes.push_back(type); });
    tap("表情");
    tap("小凡");
    keyboard->textField()->setText("m3");
    // Three quick taps on "发送": the panel slides down under the finger after the first.
    const QPoint send = centerOf(find("发送"));
    for (int taps = 0; taps < 3; ++taps) {
        pressAt(send);
        lift();
        advance(50ms);
    }
    settle();
    EXPECT_EQ(sent, QStringList{"m3"});
    EXPECT_TRUE(keyboard->textField()->text().isEmpty()) << "no emoticon fills the field again";
    EXPECT_TRUE(goTypes.empty()) << "no locked mascot opens its page";
}

TEST_F(ChatInputTest, TheGiftButtonPutsAwayThePanelAndTheTyping) {
    auto* keyboard =
        stage->put<RVKeyboardView>({0, 667 - RVKeyboardView::kBarHeight, 375, RVKeyboardView::kHeight});
    std::vector<RVKeyboardView::Kind> kinds;
    QObject::connect(keyboard, &RVKeyboardView::keyboardViewType, keyboard,
                     [&kinds](RVKeyboardView::Kind kind) { kinds.push_back(kind); });
    for (const bool panelFirst : {true, false}) {
        SCOPED_TRACE(panelFirst ? "from the emoticon panel" : "from typing");
        if (panelFirst)
            tap("表情");
        else
            tapAt({150, 667 - RVKeyboardView::kBarHeight / 2});
        ASSERT_EQ(keyboard->state(), RVKeyboardView::State::Active);
        kinds.clear();
        tap("礼物");
        settle();
        EXPECT_EQ(kinds, std::vector{RVKeyboardView::Kind::Gift});
        EXPECT_FALSE(keyboard->textField()->isEditing());
        EXPECT_EQ(button("表情")->picture(), "ic_liaotian_biaoqing_normal");
        EXPECT_EQ(keyboard->translation(), QPoint(0, 0));
        EXPECT_EQ(keyboard->state(), RVKeyboardView::State::Idle);
        tap("礼物");
        EXPECT_EQ(kinds.size(), 2u) << "pressed again, it only asks for the gifts";
        keyboard->tapAction();
    }
}

TEST_F(ChatInputTest, APressedEmoticonShowsItsNameAboveThePanelForAWhile) {
    auto* keyboard =
        stage->put<RVKeyboardView>({0, 667 - RVKeyboardView::kBarHeight, 375, RVKeyboardView::kHeight});
    tap("表情");
    settle();
    const auto shownName = [this] {
        const auto labels = stage->findChildren<Label*>(Qt::FindDirectChildrenOnly);
        const auto found = std::ranges::find_if(
            labels, [](const Label* label) { return label->text() == "微笑" && label->opacity() > 0.5; });
        return found == labels.end() ? nullptr : *found;
    };
    pressAt(centerOf(find("微笑")));
    advance(1s);
    release();
    EXPECT_TRUE(keyboard->textField()->text().isEmpty()) << "a long press chooses nothing";
    advance(400ms);
    const Label* name = shownName();
    ASSERT_TRUE(name) << "risen, it stays half a second";
    EXPECT_EQ(name->geometry(), QRect(147, keyboard->geometry().top() - 40, 80, 40))
        << "above the bar, clear of the text field";
    advance(600ms);
    EXPECT_FALSE(shownName());
}

TEST_F(ChatInputTest, MascotsStayLockedUntilTheirBitsArrive) {
    auto* panel = stage->put<RVEmojiView>({0, 400, 375, RVEmojiView::kHeight}, 375);
    std::vector<int> goTypes;
    QStringList chosen;
    QObject::connect(panel, &RVEmojiView::goType, [&goTypes](int type) { goTypes.push_back(type); });
    QObject::connect(panel, &RVEmojiView::emojiChosen,
                     [&chosen](const RVEmoji& emoji) { chosen += emoji.emojiText; });
    tap("小凡");
    EXPECT_TRUE(shows("解锁小凡表情"));
    EXPECT_FALSE(shows("小凡开心"));
    tap("解锁小凡表情");
    EXPECT_EQ(goTypes, std::vector{1});

    // Only the first mascot's bit: it may be sent, the others lead to the page that unlocks them.
    panel->setFnUnlockCode(1);
    settle();
    EXPECT_FALSE(shows("解锁小凡表情"));
    EXPECT_EQ(button("小凡开心")->picture(), "emoji_mascot_01_unlock");
    EXPECT_EQ(button("小凡大笑")->picture(), "emoji_mascot_02");
    tap("小凡开心");
    tap("小凡大笑");
    EXPECT_EQ(chosen, QStringList{"[小凡开心]"});
    EXPECT_EQ(goTypes, (std::vector{1, 1}));

    panel->setFnUnlockCode(0);
    settle();
    EXPECT_TRUE(shows("解锁小凡表情"));
}

TEST_F(ChatInputTest, SwipingThroughTheStripChangesThePack) {
    stage->put<RVEmojiView>({0, 400, 375, RVEmojiView::kHeight}, 375);
    settle();
    EXPECT_TRUE(button("发送")->isEnabled());
    EXPECT_TRUE(shows("微笑"));
    for (int page = 0; page < 2; ++page) {
        fling({320, 470}, {40, 470});
        settle();
    }
    EXPECT_TRUE(shows("解锁小凡表情")) << "the third page is the locked mascots'";
    EXPECT_FALSE(button("发送")->isEnabled());
    tap("默认");
    settle();
    EXPECT_TRUE(shows("微笑"));
    EXPECT_TRUE(button("发送")->isEnabled());
}

TEST_F(ChatInputTest, ANoticeIsSentUpToOneHundredFortyCharacters) {
    join("admin");
    RVSendNoticeView::show("1001");
    settle();
    type(QString(141, u'字'));
    tap("发送");
    settle();
    EXPECT_TRUE(shows("内容太长发送失败!"));
    tap("确定");
    settle();

    RVSendNoticeView::show("1001");
    settle();
    tap("发送");
    settle();
    EXPECT_TRUE(shows("请输入内容!"));
    tap("确定");
    settle();

    RVSendNoticeView::show("1001");
    settle();
    const auto* card = inSight<Alert>();
    const auto* box = inSight<TextArea>();
    ASSERT_TRUE(card && box);
    const QRect boxInCard(box->mapTo(card, QPoint()), box->size());
    EXPECT_EQ(boxInCard.width(), 240);
    EXPECT_NEAR(boxInCard.left(), card->width() - 1 - boxInCard.right(), 1) << "as far in from either edge";
    type(QString(140, u'字'));
    tap("发送");
    settle();
    const QJsonObject notice = chat.received.back();
    EXPECT_EQ(notice["cmdid"], "chatmessage");
    EXPECT_EQ(notice["toid"].toInt(), 1001);
    EXPECT_EQ(notice["content"].toString().size(), 140);
}

TEST_F(ChatInputTest, TheMuteListPagesByTenAndKeepsARowWhoseLiftCouldNotGoOut) {
    for (int index = 0; index < 25; ++index)
        chat.mutes.push_back({.roomId = kGameRoom,
                              .uid = 5000 + index,
                              .name = QString("观众%1").arg(index),
                              .msg = "刷屏",
                              .operateName = "房管小助手"});
    join("admin");
    RVBlockUserViewController::show(QString::number(kGameRoom), {375, 400});
    settle();
    auto* rows = inSight<RVBaseTableView>();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->rowCount(), 10);
    EXPECT_EQ(server.requests("block.list").back().path, "user/block.list/100/10-1.json");
    for (const int expected : {20, 25}) {
        for (int tries = 0; tries < 6 && rows->rowCount() < expected; ++tries) {
            drag({200, 640}, {200, 300});
            settle();
        }
        EXPECT_EQ(rows->rowCount(), expected);
    }
    EXPECT_EQ(server.requests("block.list").back().path, "user/block.list/100/10-3.json");
    rows->scrollToEnd();
    settle();
    EXPECT_TRUE(shows("观众24"));
    EXPECT_FALSE(inSight<RVRereshAutoFooter>()) << "the footer goes once every page is in";
    rows->scrollToTop();
    settle();
    const auto* separator = find("观众0")->parentWidget()->findChild<Hairline*>();
    EXPECT_EQ(separator->geometry().left(), 0) << "separators run across the whole row";

    tap(find("观众0")->parentWidget()->findChild<Button*>());
    settle();
    EXPECT_FALSE(shows("观众0"));
    EXPECT_EQ(chat.mutes.size(), 24u);

    BarrageTool::shared().closeSocket();
    tap(find("观众1")->parentWidget()->findChild<Button*>());
    settle();
    EXPECT_TRUE(shows("观众1")) << "the mute stands, so its row stays";
    EXPECT_TRUE(shows("解禁失败"));

    Device::shared().rotateTo(Orientation::Landscape);
    settle();
    EXPECT_FALSE(shows("禁言管理")) << "a turn closes the sheet";
}

TEST_F(ChatInputTest, AMuteListEndsByThePagesItLoadedAlsoAfterALift) {
    for (int index = 0; index < 25; ++index)
        chat.mutes.push_back(
            {.roomId = kGameRoom, .uid = 5000 + index, .name = QString("观众%1").arg(index)});
    join("admin");
    RVBlockUserViewController::show(QString::number(kGameRoom), {375, 400});
    settle();
    tap(find("观众0")->parentWidget()->findChild<Button*>());
    settle();
    ASSERT_EQ(chat.mutes.size(), 24u);
    server.forgetRequests();
    for (int drags = 0; drags < 12; ++drags)
        drag({200, 640}, {200, 300});
    drain();
    std::vector<QString> pages;
    for (const sandbox::Request& request : server.requests("block.list"))
        pages.push_back(request.path.section('-', -1).section('.', 0, 0));
    EXPECT_EQ(pages, std::vector<QString>({"2", "3"})) << "three pages of ten hold the 24 left";
}

TEST_F(ChatInputTest, OnlyAManagerGetsActionsAndNotOnHisOwnLine) {
    list = stage->put<RVBarrageView>({0, 200, 375, 300});
    join("demo");
    list->addMessage(ChatRow::fromJson(
        ChatLineKind::Chat,
        Json(QJsonObject{{"fromname", "路过的风"}, {"fromuid", "800003"}, {"content", "你好"}})));
    settle();
    tap("路过的风：你好");
    EXPECT_FALSE(shows("进行操作")) << "a viewer manages nobody";

    join("admin");
    list->addMessage(ChatRow::fromJson(ChatLineKind::Chat, Json(QJsonObject{{"fromname", "房管小助手"},
                                                                            {"fromuid", standing.uid},
                                                                            {"content", "我自己"},
                                                                            {"permission", 10}})));
    settle();
    tap("房管小助手：我自己");
    EXPECT_FALSE(shows("进行操作"));
    tap("路过的风：你好");
    EXPECT_TRUE(shows("对'路过的风'进行操作"));
}

TEST_F(ChatInputTest, ALongPressOverTheVideoActsOnTheSenderOfAChatLineOnly) {
    list = stage->put<MPBarrageView>({0, 200, 300, 300});
    join("admin");
    list->addMessage(ChatRow::fromJson(
        ChatLineKind::Chat,
        Json(QJsonObject{
            {"fromname", "路过的风"}, {"fromuid", "800003"}, {"content", "你好"}, {"permission", 1}})));
    list->addMessage(
        GiftGiven::fromJson(Json(QJsonObject{{"nickname", "路过的风"}, {"count", 1}, {"name", "花"}})).row());
    settle();
    tap("路过的风：你好");
    EXPECT_FALSE(shows("对'路过的风'进行操作")) << "a tap is not enough over the video";
    pressAt(centerOf(find("路过的风送给主播1花")));
    advance(1s);
    release();
    settle();
    EXPECT_FALSE(shows("对'路过的风'进行操作"));
    pressAt(centerOf(find("路过的风：你好")));
    advance(1s);
    release();
    settle();
    EXPECT_TRUE(shows("对'路过的风'进行操作"));
}

}  // namespace
}  // namespace rovane
