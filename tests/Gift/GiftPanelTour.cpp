#include "App/State/RVGlobalObject.h"
#include "Gift/View/MPGiftView.h"
#include "Gift/View/RVPropDetailView.h"
#include "Network/Barrage/BarrageTool.h"
#include "Platform/Device.h"
#include "Room/Model/LiveTool.h"
#include "Support/ChatTest.h"
#include "Support/StagePage.h"
#include "sandbox/DemoData.h"

namespace rovane {
namespace {

using sandbox::kPortraitRoom;

constexpr qint64 kDemoGold = 200'000;

/// The gift panel of a portrait room, with the room's side as the rooms will build it: the gift list from
/// the room's gift file, a sent gift over the chat, and its cost taken from the balance.
class GiftPanelTour : public ChatTest, public RVBarrageDelegate {
protected:
    GiftPanelTour() {
        launch();
        signIn();
        page = open<StagePage>();
        page->put<View>({})->setGradient(QColor(255, 170, 150), QColor(110, 70, 150));
        panel = page->put<MPGiftView>({}, GiftColorOption::light(false));
        Lifetime load;
        LiveTool::loadLiveGift(QString::number(kPortraitRoom),
                               {.owner = &load, .success = [this](const Json& reply) {
                                    gifts = listOf<RVGiftModel>(reply["data"]);
                                }});
        enter(BarrageTool::shared(), this, roomInfo(kPortraitRoom));
        panel->setDatas(gifts);
        panel->setFireworks(RVUseFireworkModel::onSale());
        panel->setRoomInfo(roomInfo(kPortraitRoom));
        panel->sendGiftIndex = [this](int index, int count) { sendGift(index, count); };
        panel->fireIndex = [this](int index) { lit.push_back(index); };
        panel->goRecharge = [this] { ++recharges; };
    }

    void sendGift(int index, int count) {
        const RVGiftModel& gift = gifts[size_t(index)];
        QJsonObject command = gift.toJson();
        command["count"] = count;
        if (!BarrageTool::shared().sendGiftCommand(command))
            return;
        RVBalance& balance = gift.coinType == qint64(CoinType::Gold)
                                 ? RVGlobalObject::shared().user.rich.gold
                                 : RVGlobalObject::shared().user.rich.coin;
        balance.count -= gift.price * count;
        panel->updateRich();
    }

    void openPanel() {
        panel->updateRich();
        panel->showWithAnimation();
        panel->show();
        settle();
    }

    StagePage* page = nullptr;
    MPGiftView* panel = nullptr;
    std::vector<RVGiftModel> gifts;
    std::vector<int> lit;
    int recharges = 0;
};

TEST_F(GiftPanelTour, AGiftIsChosenCountedSentAndPaidFor) {
    openPanel();
    EXPECT_TRUE(shows("200000"));
    capture("gift-panel");
    tap("棒棒糖");
    tap("1");
    EXPECT_EQ(panel->count(), 10);
    tap("赠送");
    settle();
    EXPECT_EQ(sandbox.world.findAccount("demo")->gold, kDemoGold - 1000);
    EXPECT_TRUE(shows(QString::number(kDemoGold - 1000)));
    for (Label* label : allInSight<Label>()) {
        if (label->text().startsWith("金币 : "))
            tap(label);
    }
    EXPECT_EQ(recharges, 1);
}

TEST_F(GiftPanelTour, TheFireworkPageGreysWhatTheTierForbids) {
    openPanel();
    tap("烟花");
    settle();
    capture("gift-panel-fireworks");
    tap("白金烟花");
    EXPECT_TRUE(shows("10000金币"));
    tap("燃放");
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_EQ(lit[0], 2);
}

TEST_F(GiftPanelTour, InLandscapeAndAfterATapBesideIt) {
    Device::shared().rotateTo(Orientation::Landscape);
    settle();
    panel->showPortrait(false);
    openPanel();
    EXPECT_TRUE(shows("玫瑰"));
    capture("gift-panel-landscape");
    tapAt({300, 40});
    settle();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(lit.empty());
    panel->cleanData();
    openPanel();
    tap("赠送");
    EXPECT_EQ(sandbox.world.findAccount("demo")->gold, kDemoGold) << "nothing to send";
}

TEST_F(GiftPanelTour, TheBackpackExchangesOpensAndComposes) {
    openPanel();
    tap("背包");
    settle();
    ASSERT_TRUE(shows("洛凡币兑换券"));
    capture("gift-panel-backpack");

    tap("洛凡币兑换券");
    settle();
    EXPECT_TRUE(shows("拥有：5"));
    capture("prop-detail");
    tap("−");
    EXPECT_TRUE(shows("不能再少了"));
    tap("+");
    tap("使 用");
    settle();
    EXPECT_TRUE(shows("恭喜你获得200洛凡币"));
    EXPECT_TRUE(shows("拥有：3"));
    EXPECT_EQ(sandbox.world.findAccount("demo")->coin, 50'000 + 200);
    settle();
    EXPECT_TRUE(shows("洛凡币 : 50200"));
    press(Qt::Key_Escape);
    settle();

    tap("新手礼包");
    settle();
    tap("使 用");
    settle();
    EXPECT_TRUE(shows("500金币;小熊玩偶x2;"));
    tap("好");
    press(Qt::Key_Escape);
    settle();
    EXPECT_EQ(sandbox.world.findAccount("demo")->gold, kDemoGold + 500);
    EXPECT_FALSE(shows("新手礼包")) << "the pack was used up";

    tap("星光碎片");
    settle();
    EXPECT_TRUE(shows("合 成"));
    EXPECT_TRUE(shows("拥有：12"));
    tap("+");
    EXPECT_TRUE(shows("不能再多了")) << "12 fragments make 2 of 5";
    tap("合 成");
    settle();
    EXPECT_TRUE(shows("恭喜你成功合成2个星光徽章"));
    EXPECT_TRUE(shows("拥有：2"));
    press(Qt::Key_Escape);
    settle();

    tap("王者战旗");
    settle();
    EXPECT_FALSE(find("使 用")->isEnabled()) << "only in the rooms of its game";
}

TEST_F(GiftPanelTour, ATimeLimitedHoldingShowsHowLongItLasts) {
    RVProp card{.ID = "106", .name = "经验卡", .type = qint64(PropType::ExpCard), .vipLevel = "0"};
    card.room.all = "1";
    card.lightProp = RVUserProp{.ID = "6",
                                .pid = "106",
                                .count = 2,
                                .beginTime = "1000",
                                .endTime = QString::number(1000 + 86400 + 2 * 3600 + 5 * 60),
                                .multiUse = 0,
                                .propType = 1};
    RVPropDetailView::show(card, roomInfo(kPortraitRoom), {});
    settle();
    EXPECT_TRUE(shows("时效：1天2小时5分"));
    capture("prop-detail-limited");
    EXPECT_TRUE(find("使 用")->isEnabled());
    press(Qt::Key_Escape);
    settle();

    card.lightProp->endTime = "0";
    card.lightProp->propType = 4;
    RVPropDetailView::show(card, roomInfo(kPortraitRoom), {});
    settle();
    EXPECT_FALSE(shows("时效："));
    EXPECT_TRUE(shows("移动端暂未开放，请在PC端使用"));
    EXPECT_FALSE(find("使 用")->isEnabled());
}

}  // namespace
}  // namespace rovane
