#include "Chat/View/RVKeyboardView.h"
#include "Chat/View/RVMoreView.h"
#include "Media/MediaPlayer.h"
#include "Partner/View/PartnerViews.h"
#include "Partner/View/RVPresentView.h"
#include "Partner/View/RVSgsAccountForm.h"
#include "Partner/View/RVSgsSelectController.h"
#include "Partner/View/RVSgsTaskView.h"
#include "Partner/View/RVSgsView.h"
#include "Room/View/PlayController.h"
#include "Room/View/RoomChat.h"
#include "Room/View/RoomPartnerGame.h"
#include "Support/ChatTest.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/TextField.h"
#include "Web/View/H5BaseController.h"

namespace rovane {
namespace {

using namespace std::chrono_literals;

/// The partner game in its two kinds of room, driven as a viewer does.
class PartnerGameTour : public ChatTest {
protected:
    PartnerGameTour() {
        launch();
        signIn();
    }
    ~PartnerGameTour() override {
        quit();
        EXPECT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
    }

    PlayController* enterGame(int game) {
        const int roomId = std::ranges::find(world.rooms, game, &sandbox::Room::gameId)->id;
        PlayController* room =
            open<PlayController>(RVRoomConfig{.ID = QString::number(roomId), .title = "房间"});
        EXPECT_TRUE(waitUntil([] { return BarrageTool::shared().connectState() == BarrageState::SignedIn; }));
        settle();
        return room;
    }

    void typeInto(TextField* field, const QString& text) {
        tap(field);
        type(text);
    }

    /// Names an account twice and picks a server on a form of the card.
    void fillForm(RVSgsAccountForm* form, const QString& account, const QString& server,
                  const QString& picker) {
        ASSERT_TRUE(form);
        typeInto(form->accountTF(), account);
        typeInto(form->com_accountTF(), account);
        tap("点击选择服务器");
        ASSERT_TRUE(waitUntil([] { return inSight<RVSgsSelectController>() != nullptr; }));
        settle();
        if (!picker.isEmpty())
            capture(picker);
        tap(server);
        tap(inSight<RVSgsSelectController>()->findChild<Button*>());
        settle();
        EXPECT_EQ(form->serverBtn()->title(), server);
    }

    static QString buttonOfTask(PlayController* room, int row) {
        return room->partnerGame()
            .sgsView()
            ->sgsContentView()
            ->taskView()
            ->cells()[size_t(row)]
            ->rightBtn()
            ->title();
    }
};

TEST_F(PartnerGameTour, OwnLinesEarnCluesAndAnExchangeWaitsForABoundAccount) {
    PlayController* room = enterGame(13);
    for (int line = 1; line <= 5; ++line) {
        room->chat().sendBarrageMessage(QString("第%1句：这手牌打得漂亮").arg(line));
        advance(3s);
    }
    settle();
    tap("更多");
    tap("三国杀礼包");
    RVSgsView* panel = room->partnerGame().sgsView();
    ASSERT_TRUE(panel);
    settle();
    EXPECT_EQ(buttonOfTask(room, 1), "可领取") << "five lines of the viewer's own reach the chat task";
    EXPECT_TRUE(shows("发送有效弹幕（5/5）"));
    capture("partner-treasure-hunt");

    tap("可领取");
    ASSERT_TRUE(waitUntil([] { return find("领取成功") != nullptr; }));
    EXPECT_EQ(server.requests("info.sgsreward").size(), 5U) << "one request for each clue";
    EXPECT_EQ(panel->monthLineLb()->text(), "本月线索：5");
    EXPECT_EQ(panel->totalLineLb()->text(), "现有线索：5");
    capture("partner-clue-claimed");
    tap("确定");
    room->chat().sendBarrageMessage("再来一句");
    settle();
    EXPECT_EQ(buttonOfTask(room, 1), "已领取") << "a rebuild keeps the claim";

    tap("线索兑换");
    ASSERT_TRUE(waitUntil([] { return find("朱砂*3") != nullptr; }));
    capture("partner-clue-exchange");
    tap("朱砂*3");
    EXPECT_TRUE(shows("您是否要花费5条线索，探索朱砂*3"));
    tap("确定");
    ASSERT_TRUE(waitUntil([] { return find("请先绑定三国杀账号") != nullptr; }));
    tap("确定");
    auto* binding = inSight<RVSgsBindController>();
    ASSERT_TRUE(binding) << "a refusal for want of an account leads to the binding page";
    capture("partner-bind");
    fillForm(binding, "zhuge_kongming", "二区 官渡之战", "partner-bind-servers");
    tap("绑定");
    EXPECT_TRUE(shows("绑定成功"));
    advance(1s);
    settle();
    EXPECT_FALSE(inSight<RVSgsBindController>());

    tap("朱砂*3");
    tap("确定");
    ASSERT_TRUE(waitUntil([] { return find("领取成功") != nullptr; }));
    EXPECT_EQ(panel->totalLineLb()->text(), "现有线索：0");
    EXPECT_EQ(panel->monthLineLb()->text(), "本月线索：5") << "spending leaves the month's count";
}

TEST_F(PartnerGameTour, ThePrizeListsComeWithTheTaskStateBeforeThePanelOpens) {
    PlayController* room = enterGame(13);
    EXPECT_EQ(server.requests("rovane_list.php").size(), 1U);
    tap("更多");
    tap("三国杀礼包");
    tap("线索兑换");
    EXPECT_TRUE(shows("朱砂*3")) << "shown at once";
    EXPECT_EQ(server.requests("rovane_list.php").size(), 1U) << "opening the panel asks nothing again";
    EXPECT_TRUE(room->partnerGame().sgsView()->isShown());
}

TEST_F(PartnerGameTour, TheMobileEditionCountsDownToItsPacksAndClaimsThemForTheNamedAccount) {
    PlayController* room = enterGame(105);
    RVMoreView* more = room->findChild<RVKeyboardView*>()->moreView();
    tap("更多");
    EXPECT_TRUE(more->isIconShown(RVMoreView::PartnerGame));
    EXPECT_FALSE(more->isIconShown(RVMoreView::PartnerGift));
    EXPECT_TRUE(shows("5:00")) << "1500 of the 1800 seconds of the next pack are watched";
    advance(10s);
    EXPECT_TRUE(shows("4:50"));
    capture("partner-more-countdown");

    tap("三国杀手游");
    RVPresentView* packs = room->partnerGame().presentView();
    ASSERT_TRUE(packs);
    settle();
    EXPECT_EQ(packs->titleLabel()->text(), "手游专属礼包");
    capture("partner-gift-packs");
    tap("领取礼包");
    EXPECT_TRUE(shows("请选择要领取的礼包"));
    tap("确定");
    tap("青铜宝箱");
    tap("领取礼包");
    auto* form = inSight<RVSgsUserController>();
    ASSERT_TRUE(waitUntil([&form] { return (form = inSight<RVSgsUserController>()) != nullptr; }))
        << "a blank account on record is none";
    EXPECT_TRUE(shows("  领取三国杀手游礼物"));
    capture("partner-claim-form");
    fillForm(form, "xiaoqiao88", "手游二区 三顾茅庐", "partner-claim-servers");
    tap("领取");
    ASSERT_TRUE(waitUntil([] { return find("奖品已发放到您的三国杀手游账号") != nullptr; }));
    EXPECT_TRUE(shows("服务器：手游二区 三顾茅庐"));
    EXPECT_TRUE(shows("xiaoqiao88"));
    capture("partner-received");
    tap("确认");
    settle();
    ASSERT_TRUE(packs->cells()[0]->model());
    EXPECT_EQ(packs->cells()[0]->model()->status, "2") << "the claimed pack";
    EXPECT_TRUE(shows("已领取"));

    tap("白银宝箱");
    tap("领取礼包");
    ASSERT_TRUE(waitUntil([] { return find("一大波礼包正在袭来") != nullptr; })) << "not watched long enough";
    tap("查看详情");
    EXPECT_TRUE(presentedAlone<H5BaseController>()) << "the rules over the room, in a stack of their own";
    EXPECT_TRUE(shows("三国杀礼包说明"));
    tap("返回");
    settle();

    advance(300s);
    tap("白银宝箱");
    tap("领取礼包");
    ASSERT_TRUE(waitUntil([] { return find("领取成功") != nullptr; }));
    EXPECT_FALSE(inSight<RVSgsUserController>()) << "the account on record is claimed for directly";
    EXPECT_TRUE(shows("xiaoqiao88"));
    tap("确认");
    settle();
    EXPECT_EQ(packs->cells()[1]->model()->status, "2");
    EXPECT_EQ(room->partnerGame().sgsLocalInfo()->leftChance, 0);
}

TEST_F(PartnerGameTour, AClaimThatIsRefusedSaysWhy) {
    enterGame(105);
    // The form as the room opens it for a pack.
    const auto claimOnTheForm = [this](const QString& level) {
        PartnerViews::presentCard(std::make_unique<RVSgsUserController>(level, "三国杀手游"));
        settle();
        fillForm(inSight<RVSgsUserController>(), "xiaoqiao88", "手游二区 三顾茅庐", {});
        tap("领取");
    };
    claimOnTheForm("999");
    EXPECT_TRUE(waitUntil([] { return find("没有这个礼包") != nullptr; }))
        << "the server's reason, not a claim that never was";
    EXPECT_FALSE(shows("您已领取过该礼包"));
    EXPECT_TRUE(inSight<RVSgsUserController>()) << "the form stays";
    tap("确定");
    inSight<RVSgsUserController>()->dismiss(false);
    settle();

    claimOnTheForm("");
    EXPECT_TRUE(waitUntil([] { return find("一大波礼包正在袭来") != nullptr; }))
        << "a pack without a level is never watched long enough, rather than claimed already";
}

}  // namespace
}  // namespace rovane
