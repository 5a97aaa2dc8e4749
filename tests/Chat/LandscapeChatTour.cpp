#include "Chat/Model/ChatLines.h"
#include "Chat/View/MPBarrageRender.h"
#include "Chat/View/RVMessage.h"
#include "Chat/View/RVNotiBrgCtnerView.h"
#include "Chat/View/VideoHotwrodView.h"
#include "Chat/View/VideoInputView.h"
#include "Network/Barrage/BarrageTool.h"
#include "Platform/Device.h"
#include "Support/ChatTest.h"
#include "Support/StagePage.h"
#include "Ui/TextField.h"

namespace rovane {
namespace {

using sandbox::kGameRoom;

/// A signed-in viewer who has earned the first four colours.
struct FirstFourColours : LandscapeChatRules {
    bool videoInputShouldSelected(int colourIndex) const override { return colourIndex < 4; }
    bool videoPlayerUserLogined() const override { return true; }
};

/// The landscape player's chat, as the game room will hold it: the flying lines, the notice strip, the canned
/// phrases and the colour input, over the video.
class LandscapeChatTour : public ChatTest {
protected:
    LandscapeChatTour() {
        launch();
        signIn();
        page = open<StagePage>();
        Device::shared().rotateTo(Orientation::Landscape);
        settle();
        page->put<View>({})->setGradient(QColor(40, 48, 66), QColor(18, 22, 30));
        flying = page->put<MPBarrageRender>({});
        notices = page->put<RVNotiBrgCtnerView>({0, 40, page->width(), 40});
        phrases = page->put<VideoHotwrodView>({});
        input = page->put<VideoInputView>({});
        settle();
        flying->start();
        QObject::connect(phrases, &VideoHotwrodView::hotwordClick, phrases, [this](const QString& phrase) {
            RVChatMessage message;
            message.text = phrase;
            ChatLines::send(BarrageTool::shared(), message, standing.mascots);
        });
        QObject::connect(input, &VideoInputView::videoInputClickSend, input, [this] {
            RVChatMessage message;
            message.text = input->textField()->text();
            message.setMsgc(input->selectedIndex());
            input->textField()->endEditing();
            input->hide();
            input->textField()->setText({});
            ChatLines::send(BarrageTool::shared(), message, standing.mascots);
        });
        ChatLines::on(BarrageTool::shared(), &listener,
                      [this](const RVChatMessage& line) { didRecivedBarrage(line); });
        enter(BarrageTool::shared(), roomInfo(kGameRoom));
    }

    void didRecivedBarrage(const RVChatMessage& line) {
        const QColor colour = line.msgc > 0 ? line.fullColor : QColor(Qt::white);
        sent.push_back(line);
        flying->addDescriptor({.fontSize = 18,
                               .textColor = colour,
                               .attributedText = withEmoticons(line.dict["content"].toString(), colour,
                                                               Fonts::regular(18), 22)});
    }

    StagePage* page = nullptr;
    MPBarrageRender* flying = nullptr;
    RVNotiBrgCtnerView* notices = nullptr;
    VideoHotwrodView* phrases = nullptr;
    VideoInputView* input = nullptr;
    std::vector<RVChatMessage> sent;
};

TEST_F(LandscapeChatTour, APhraseAndAColouredLineFlyAndNoticesTakeTurns) {
    phrases->show();
    settle();
    EXPECT_TRUE(phrases->isShow());
    capture("landscape-hot-phrases");
    tap("110");
    settle();
    EXPECT_FALSE(phrases->isShow());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.back().dict["content"], "110");

    const FirstFourColours earned;
    input->setRules(&earned);
    input->show();
    tap("颜色6");
    EXPECT_EQ(input->selectedIndex(), 0) << "a colour that the viewer has not earned";
    tap("颜色3");
    EXPECT_EQ(input->selectedIndex(), 2);
    input->textField()->beginEditing();
    type("这波操作太秀了[鼓掌]");
    capture("landscape-input");
    tap("发送");
    settle();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent.back().msgc, 2);
    EXPECT_FALSE(input->isVisible());
    input->show();
    EXPECT_EQ(input->selectedIndex(), 2) << "the colour stays for the next line";
    input->hide();

    notices->addBarrage({.notiType = RVNotiModel::Kind::FromActionTarget,
                         .from = "一个名字很长的观众朋友",
                         .action = " 赠送 ",
                         .target = "老猫打野",
                         .desc = " 大宝剑 x 1"});
    notices->addBarrage({.content = "欢迎来到直播间，请文明发言"});
    advance(2s);
    EXPECT_EQ(notices->runningTexts(), QStringList{"一个名字很长的... 赠送 老猫打野 大宝剑 x 1"});
    capture("landscape-flying");
    advance(4s);
    EXPECT_EQ(notices->runningCount(), 2u);
    advance(10s);
    EXPECT_EQ(notices->runningCount(), 0u);
    EXPECT_EQ(notices->waitingCount(), 0u);
}

}  // namespace
}  // namespace rovane
