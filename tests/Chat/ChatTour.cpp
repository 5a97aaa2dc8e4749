#include "Chat/Model/ChatLines.h"
#include "Chat/View/ChatListView.h"
#include "Chat/View/MPBarrageRender.h"
#include "Chat/View/RVBlockUserViewController.h"
#include "Chat/View/RVEmojiView.h"
#include "Chat/View/RVKeyboardView.h"
#include "Chat/View/RVKeywordAnimView.h"
#include "Network/Barrage/BarrageTool.h"
#include "Support/ChatTest.h"
#include "Support/StagePage.h"
#include "Ui/TextField.h"

namespace rovane {
namespace {

using sandbox::kGameRoom;

/// What a room does with its chat, until the rooms are built: the video area with the flying lines, the chat
/// list and the input.
class ChatStage : public QObject {
public:
    static constexpr int kStatusBar = 20;
    static constexpr int kVideoHeight = 211;

    explicit ChatStage(StagePage& page)
        : video(page.put<View>({0, 0, 375, 211})),
          flying(page.put<MPBarrageRender>({0, 0, 375, 211})),
          list(page.put<RVBarrageView>({0, 211, 375, 100})),
          keyboard(page.put<RVKeyboardView>({0, 600, 375, RVKeyboardView::kHeight})),
          rain(page.put<RVKeywordAnimView>({0, 0, 375, 667})) {
        video->setGradient(QColor(40, 48, 66), QColor(18, 22, 30));
        QObject::connect(keyboard, &RVKeyboardView::sendResource, keyboard, [this](const QString& text) {
            RVChatMessage message;
            message.text = text;
            ChatLines::send(BarrageTool::shared(), message, standing.mascots);
        });
        layOut(page.size());
        BarrageTool& chat = BarrageTool::shared();
        connect(&chat, &BarrageTool::didLoginBarrageServer, this,
                [this](const QJsonObject& answer) { didLoginBarrageServer(answer); });
        ChatLines::on(chat, this, [this](const RVChatMessage& line) { didRecivedBarrage(line); });
        chat.on("blockusernotify", this, [this](const QJsonObject& command) {
            list->addMessage(ChatRow::fromJson(ChatLineKind::BlockNotice, Json(command)));
        });
    }

    void layOut(QSize size) {
        video->setFrame({0, kStatusBar, size.width(), kVideoHeight});
        flying->setFrame({0, kStatusBar, size.width(), kVideoHeight});
        const int listTop = kStatusBar + kVideoHeight;
        list->setFrame({0, listTop, size.width(), size.height() - listTop - RVKeyboardView::kBarHeight});
        keyboard->setFrame(
            {0, size.height() - RVKeyboardView::kBarHeight, size.width(), RVKeyboardView::kHeight});
        flying->start();
    }

    void didLoginBarrageServer(const QJsonObject& answer) {
        // As the room's session reads it, before the room hears the sign-in.
        standing.readSignInAnswer(Json(answer));
        standing.uid = BarrageTool::shared().signInValue().uid;
        list->setStanding(standing);
        list->addMessage(ChatRow::signIn(standing.nickname, anchorName));
        keyboard->emojiView()->setFnUnlockCode(standing.mascots);
    }
    void didRecivedBarrage(const RVChatMessage& line) {
        list->addMessage(ChatRow::line(line));
        rain->showAnm(line.fromuid == BarrageTool::shared().signInValue().uid,
                      line.dict["content"].toString());
        // As the game room's landscape player flies a line: in the line's own colour.
        const QColor colour = line.msgc > 0              ? line.fullColor
                              : line.textColor.isValid() ? line.textColor
                                                         : Qt::white;
        flying->addDescriptor({.fontSize = 18,
                               .textColor = colour,
                               .attributedText = withEmoticons(line.dict["content"].toString(), colour,
                                                               Fonts::regular(18), 22)});
    }
    ViewerStanding standing;
    QString anchorName;
    View* video;
    MPBarrageRender* flying;
    RVBarrageView* list;
    RVKeyboardView* keyboard;
    RVKeywordAnimView* rain;
};

class ChatTour : public ChatTest {
protected:
    ChatTour() { launch(); }

    /// Opens the stage in the game room's chat, signed in as that account.
    void openStage(const QString& account) {
        stageAccount = account;
        signIn(account);
        page = open<StagePage>();
        stage = std::make_unique<ChatStage>(*page);
        Json data;
        room = roomInfo(kGameRoom, &data);
        stage->anchorName = room.nickname;
        stage->rain->setModel(RVKeywordAnimModel::keywordAnmModelWithDict(data["fall"]));
        enter(BarrageTool::shared(), room);
    }

    /// Another viewer in the same room, with an account of its own.
    void say(const QString& account, const QString& text, int colour = 0) {
        signIn(account);
        enter(other, room);
        RVChatMessage message;
        message.text = text;
        message.setMsgc(colour);
        ChatLines::send(other, message, standing.mascots);
        settle();
        signIn(stageAccount);
    }

    BarrageTool other;
    QString stageAccount;
    RVRoomInfo room;
    StagePage* page = nullptr;
    std::unique_ptr<ChatStage> stage;
};

TEST_F(ChatTour, TwoViewersChatInTheListAndInFlight) {
    openStage("demo");
    say("admin", "欢迎大家来到直播间[鼓掌]", 1);
    chat.push(kGameRoom, {{"cmdid", "chatmessage"},
                          {"fromuid", "800003"},
                          {"fromname", "路过的风"},
                          {"content", "主播今天状态真好[大笑]"},
                          {"level", 8},
                          {"permission", 1},
                          {"inweeklist", 1}});
    settle();
    tapAt({200, 628});
    type("大家晚上好 <b>[微笑]</b>");
    press(Qt::Key_Return);
    advance(2s);
    const std::deque<RVMessage>& lines = stage->list->lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines.back().row.text, "大家晚上好 <b>[微笑]</b>");
    EXPECT_GE(stage->flying->flyingCount() + stage->flying->waitingCount(), 3u);
    capture("chat-list");

    tap(find("表情"));
    capture("chat-emoticons");
    pressAt(centerOf(find("偷笑")));
    advance(600ms);
    capture("chat-emoticon-name");
    lift();
    settle();
    tap(find("大笑"));
    tap(find("鼓掌"));
    tap(find("发送"));
    settle();
    EXPECT_EQ(stage->list->lines().back().row.text, "[大笑][鼓掌]");
    EXPECT_EQ(stage->keyboard->state(), RVKeyboardView::State::Idle);

    say("admin", "红包");
    advance(1s);
    EXPECT_TRUE(stage->rain->isShowing());
    capture("chat-keyword-rain");
}

TEST_F(ChatTour, AManagerMutesASenderAndLiftsTheMute) {
    openStage("admin");
    say("demo", "刷屏刷屏刷屏");
    tap("追风少年：刷屏刷屏刷屏");
    EXPECT_TRUE(shows("对'追风少年'进行操作"));
    capture("chat-sender-actions");
    tap("发送通知");
    type("请文明发言");
    capture("chat-notice");
    tap("取消");
    tap("追风少年：刷屏刷屏刷屏");
    tap("今日禁言");
    settle();
    EXPECT_TRUE(shows("追风少年已被房管小助手禁言"));
    say("demo", "我还能说话吗");
    EXPECT_FALSE(shows("我还能说话吗"));

    RVBlockUserViewController::show(QString::number(kGameRoom), {375, 360});
    settle();
    EXPECT_TRUE(shows("禁言管理"));
    capture("chat-mute-list");
    tap("解禁");
    settle();
    EXPECT_FALSE(shows("解禁"));
    EXPECT_TRUE(shows("追风少年已被房管小助手解除禁言"));
    EXPECT_TRUE(chat.mutes.empty());
}

}  // namespace
}  // namespace rovane
