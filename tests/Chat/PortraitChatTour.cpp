#include "Chat/Model/ChatLines.h"
#include "Chat/View/ChatListView.h"
#include "Chat/View/MPBarrageRender.h"
#include "Chat/View/VideoInputView.h"
#include "Gift/Model/GiftCommands.h"
#include "Network/Barrage/BarrageTool.h"
#include "Support/ChatTest.h"
#include "Support/StagePage.h"
#include "Ui/Button.h"
#include "Ui/TextField.h"

namespace rovane {
namespace {

using sandbox::kPortraitRoom;

/// The chat of a portrait room, as that room will hold it: the lines over the video, three rows of flying
/// lines and gifts above them, and the input bar.
class PortraitChatTour : public ChatTest {
protected:
    PortraitChatTour() {
        launch();
        signIn();
        page = open<StagePage>();
        page->showDarkBackdrop(QColor(72, 52, 96), QColor(22, 18, 34));
        flying = page->put<MPBarrageRender>({0, 667 - 50 - 230 - 90, 375, 90});
        list = page->put<MPBarrageView>({10, 667 - 50 - 220, 280, 210});
        input = page->put<MPInputView>({0, 0, 375, 667});
        flying->start();
        input->sendBtn()->onClick([this] {
            RVChatMessage message;
            message.text = input->textField()->text();
            input->textField()->setText({});
            ChatLines::send(BarrageTool::shared(), message, standing.mascots);
        });
        BarrageTool& client = BarrageTool::shared();
        const RVRoomInfo room = roomInfo(kPortraitRoom);
        QObject::connect(
            &client, &BarrageTool::didLoginBarrageServer, &listener,
            [this, anchor = room.nickname] { list->addMessage(ChatRow::signIn(standing.nickname, anchor)); });
        ChatLines::on(client, &listener,
                      [this](const RVChatMessage& line) { didRecivedBarrage(ChatRow::line(line)); });
        GiftCommands::on(client, &listener, [this](const GiftGiven& gift) { didRecivedGift(gift); });
        enter(client, room);
    }

    void didRecivedBarrage(const ChatRow& line) {
        list->addMessage(line);
        flying->addDescriptor({.contentType = MPBarrageDescriptor::Content::RichText,
                               .attributedText = MPBarrageRender::flyingLine(line)});
    }
    void didRecivedGift(const GiftGiven& gift) {
        list->addMessage(gift.row());
        flying->addDescriptor({.contentType = MPBarrageDescriptor::Content::RichText,
                               .attributedText = MPBarrageRender::flyingGift(gift)});
    }

    StagePage* page = nullptr;
    MPBarrageRender* flying = nullptr;
    MPBarrageView* list = nullptr;
    MPInputView* input = nullptr;
};

TEST_F(PortraitChatTour, DemoViewersChatAtTheirRateAndTheViewerJoinsIn) {
    chat.setDemoRate(30);
    advance(20s);
    EXPECT_EQ(list->lines().size(), 1u + 10u) << "the greeting and a line every two seconds";
    chat.setDemoRate(0);
    chat.push(kPortraitRoom, {{"cmdid", "Gift.Use"},
                              {"data", QJsonObject{{"tid", 1},
                                                   {"nickname", "快乐小熊"},
                                                   {"count", 5},
                                                   {"name", "荧光棒"},
                                                   {"classifier", "根"}}}});
    settle();
    tapAt({150, 642});
    type("主播唱得真好听[喜欢]");
    tap("发送");
    advance(1s);
    EXPECT_EQ(list->lines().back().row.text, "主播唱得真好听[喜欢]");
    EXPECT_TRUE(shows("快乐小熊送给主播5根荧光棒"));
    capture("portrait-chat");
    advance(30s);
    EXPECT_FALSE(flying->isMoving()) << "everything has flown";
}

}  // namespace
}  // namespace rovane
