#include "Account/Model/AccountProfile.h"
#include "App/State/RVSession.h"
#include "Gift/Model/GiftCommands.h"
#include "Gift/View/MPGiftView.h"
#include "Gift/View/RVPropDetailView.h"
#include "Network/Barrage/BarrageTool.h"
#include "Platform/Device.h"
#include "Room/Model/LiveTool.h"
#include "Support/ChatTest.h"
#include "Support/StagePage.h"
#include "Ui/PageDots.h"
#include "sandbox/DemoData.h"

namespace rovane {
namespace {

using sandbox::kPortraitRoom;

constexpr qint64 kDemoGold = 200'000;

/// The gift panel of a portrait room, with the room's side as the rooms will build it: the gift list from
/// the room's gift file, a sent gift over the chat, and its cost taken from the balance.
class GiftPanelTour : public ChatTest {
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
        enter(BarrageTool::shared(), roomInfo(kPortraitRoom));
        panel->setDatas(gifts);
        panel->setFireworks(RVUseFireworkModel::onSale());
        panel->setRoomInfo(roomInfo(kPortraitRoom));
        QObject::connect(panel, &MPGiftView::sendGiftIndex,
                         [this](int index, int count) { sendGift(index, count); });
        QObject::connect(panel, &MPGiftView::fireIndex, [this](int index) { lit.push_back(index); });
        QObject::connect(panel, &MPGiftView::goRecharge, [this] { ++recharges; });
    }

    void sendGift(int index, int count) {
        const RVGiftModel& gift = gifts[size_t(index)];
        if (!GiftCommands::sendGift(BarrageTool::shared(), integerValue(gift.ID), count))
            return;
        if (gift.coinType == qint64(CoinType::Gold))
            Wallet::spendGold(gift.price * count);
        else
            Wallet::spendCoins(gift.price * count);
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
    EXPECT_FALSE(find("赠送")->isEnabled()) << "nothing chosen yet";
    capture("gift-panel");
    tap("棒棒糖");
    EXPECT_EQ(panel->count(), 1);
    tap("棒棒糖");
    EXPECT_EQ(panel->count(), 10) << "a second tap on the chosen gift counts on";
    capture("gift-panel-chosen");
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

TEST_F(GiftPanelTour, RepeatedTapsStepThroughTheCountsAndAnotherGiftStartsAtOne) {
    openPanel();
    QStringList badges;
    for (int taps = 0; taps < 8; ++taps) {
        tap("玫瑰");
        badges << nearest<MPGiftButton>(find("玫瑰"))->badge();
    }
    EXPECT_EQ(badges, QStringList({" x1  ", " x10  ", " x25  ", " x66  ", " x233  ", " x520  ", " x1314  ",
                                   " x1  "}));
    tap("玫瑰");
    tap("棒棒糖");
    EXPECT_EQ(panel->count(), 1);
    EXPECT_FALSE(nearest<MPGiftButton>(find("玫瑰"))->isSelected());
}

TEST_F(GiftPanelTour, TheFireworkPageGreysWhatTheTierForbids) {
    RVUser fourthTier = RVSession::shared().user();
    fourthTier.slevel.pos = 4;
    AccountProfile::takeRecord(fourthTier);
    panel->setFireworks(RVUseFireworkModel::onSale());
    openPanel();
    tap("烟花");
    settle();
    capture("gift-panel-fireworks");
    EXPECT_FALSE(find("燃放")->isEnabled()) << "nothing chosen yet";
    EXPECT_FALSE(shows("赠送"));
    const auto allowed = [](const QString& name) { return find(name)->isEnabled(); };
    EXPECT_TRUE(allowed("白银烟花") && allowed("黄金烟花") && allowed("白金烟花"));
    EXPECT_FALSE(allowed("钻石烟花") || allowed("王者烟花"));
    tap("钻石烟花");
    EXPECT_FALSE(find("燃放")->isEnabled());
    tap("白金烟花");
    EXPECT_TRUE(shows("10000")) << "the selected firework shows its price in place of its name";
    tap("燃放");
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_EQ(lit[0], 2);
    tap("背包");
    settle();
    EXPECT_EQ(events.back().label, "背包");
    const qsizetype switches = eventNames().count("gift_switch");
    tap("礼物");
    settle();
    EXPECT_EQ(eventNames().count("gift_switch"), switches) << "the gifts are no switch worth counting";
    EXPECT_TRUE(shows("赠送"));
}

TEST_F(GiftPanelTour, SwipingTurnsThroughTheSectionsAndTheTabsFollow) {
    openPanel();
    MPGiftPortraitView* page = panel->portraitView();
    const QPoint right = centerOf(page) + QPoint(140, -20);
    const QPoint left = right - QPoint(280, 0);
    EXPECT_EQ(page->dotCount(), 2) << "ten gifts fill two pages";
    drag(right, left);
    settle();
    EXPECT_EQ(page->section(), MPGiftPage::Gifts);
    EXPECT_EQ(page->currentDot(), 1);
    EXPECT_TRUE(shows("城堡")) << "the ninth and tenth gifts open the second page";
    drag(right, left);
    settle();
    EXPECT_EQ(page->section(), MPGiftPage::Fireworks);
    EXPECT_EQ(page->topBar()->type(), 1);
    EXPECT_TRUE(shows("燃放"));
    EXPECT_EQ(page->pageDots()->sizeHint().width(), 0) << "one page of fireworks has no dots";
    const size_t requests = server.requests("prop.packageList").size();
    pressAt(right);
    moveTo(right - QPoint(100, 0));
    moveTo(left);
    EXPECT_EQ(page->section(), MPGiftPage::Fireworks) << "nothing changes between pages";
    clock.advance(200ms);
    release();
    settle();
    EXPECT_EQ(page->section(), MPGiftPage::Backpack);
    EXPECT_EQ(page->topBar()->type(), 2);
    EXPECT_FALSE(shows("燃放")) << "the backpack has no bar";
    EXPECT_EQ(server.requests("prop.packageList").size(), requests + 1);
    ASSERT_TRUE(shows("洛凡币兑换券"));
    drag(left, right);
    drag(left, right);
    settle();
    EXPECT_EQ(page->section(), MPGiftPage::Gifts);
    EXPECT_EQ(page->topBar()->type(), 0);
    tap("背包");
    settle();
    EXPECT_EQ(server.requests("prop.packageList").size(), requests + 1) << "the backpack is loaded";
}

TEST_F(GiftPanelTour, TheChosenGiftCarriesTheCountInEachLayout) {
    openPanel();
    tap("棒棒糖");
    tap("棒棒糖");
    EXPECT_TRUE(shows(" x10  "));
    Device::shared().rotateTo(Orientation::Landscape);
    panel->showPortrait(false);
    settle();
    capture("gift-panel-landscape-chosen");
    EXPECT_TRUE(shows("x10"));
    EXPECT_FALSE(shows(" x10  "));
    tap("赠送");
    settle();
    EXPECT_EQ(sandbox.world.findAccount("demo")->gold, kDemoGold - 1000) << "ten, as chosen in portrait";
    tap("道具");
    settle();
    capture("gift-panel-landscape-backpack");
    ASSERT_TRUE(shows("洛凡币兑换券"));
    EXPECT_FALSE(shows("赠送"));
    EXPECT_FALSE(shows("金币 : ")) << "the backpack needs no balance";
    tap("烟花");
    settle();
    capture("gift-panel-landscape-fireworks");
    EXPECT_TRUE(shows("燃放"));
    const qsizetype switches = eventNames().count("gift_switch");
    panel->cleanData();
    panel->setDatas(gifts);
    Device::shared().rotateTo(Orientation::Portrait);
    panel->showPortrait(true);
    settle();
    EXPECT_TRUE(shows("赠送")) << "the new room's gifts show with their bar";
    EXPECT_EQ(eventNames().count("gift_switch"), switches) << "a room change is no visit";
}

TEST_F(GiftPanelTour, WithoutFireworksTheirButtonLeadsToTheBackpack) {
    panel->setFireworks({});
    Device::shared().rotateTo(Orientation::Landscape);
    panel->showPortrait(false);
    openPanel();
    const qsizetype switches = eventNames().count("gift_switch");
    tap("烟花");
    settle();
    EXPECT_EQ(panel->landscapeView()->section(), MPGiftPage::Backpack);
    EXPECT_TRUE(find("道具") && static_cast<Button*>(find("道具"))->isSelected());
    EXPECT_FALSE(static_cast<Button*>(find("烟花"))->isSelected());
    EXPECT_EQ(eventNames().count("gift_switch"), switches) << "the landscape buttons count nothing";
    EXPECT_TRUE(shows("洛凡币兑换券"));
}

TEST_F(GiftPanelTour, TheNinthItemOpensASecondPageInEitherLayout) {
    panel->setDatas(std::vector<RVGiftModel>(9));
    openPanel();
    for (const MPGiftPage* page :
         std::initializer_list<const MPGiftPage*>{panel->portraitView(), panel->landscapeView()}) {
        std::vector<MPGiftButton*> buttons;
        for (View* view : page->findChildren<View*>()) {
            if (auto* button = dynamic_cast<MPGiftButton*>(view))
                buttons.push_back(button);
        }
        ASSERT_EQ(buttons.size(), 10u) << "the tenth of the first list stays, hidden";
        EXPECT_TRUE(buttons[9]->isHidden());
        const int width = page->width();
        const bool portrait = page == panel->portraitView();
        EXPECT_EQ(buttons[8]->frame().x(), width) << portrait;
        if (portrait) {
            EXPECT_EQ(buttons[8]->frame().y(), 0);
            EXPECT_EQ(buttons[5]->frame().topLeft(), QPoint(qRound(width / 4.0), buttons[0]->height()));
        }
        EXPECT_EQ(buttons[8]->parentWidget()->width(), 2 * width) << "two pages of gifts";
    }
    EXPECT_EQ(panel->portraitView()->dotCount(), 2);
}

TEST_F(GiftPanelTour, AnEmptyBackpackKeepsAPageThatSaysSo) {
    server.override("prop.packageList", sandbox::ok(QJsonObject{{"durationPropList", QJsonArray{}},
                                                                {"permanentPropList", QJsonArray{}}}));
    openPanel();
    const size_t loads = server.requests("prop.packageList").size();
    tap("背包");
    settle();
    EXPECT_EQ(server.requests("prop.packageList").size(), loads + 1) << "one visit, one request";
    EXPECT_TRUE(shows("您的背包是空的"));
    capture("gift-panel-backpack-empty");
    EXPECT_EQ(panel->portraitView()->section(), MPGiftPage::Backpack);
}

TEST_F(GiftPanelTour, TheTabBarClosesUpWithoutFireworks) {
    auto* bar = page->put<MPGiftTopBar>({0, 0, 375, 40}, GiftColorOption::light(true));
    const auto left = [](const QString& title) { return find(title)->frame().x(); };
    EXPECT_EQ(left("礼物"), 10);
    EXPECT_EQ(left("烟花"), 65);
    EXPECT_EQ(left("背包"), 120);
    bar->setHideFireBtn(true);
    bar->layoutNow();
    EXPECT_FALSE(find("烟花"));
    EXPECT_EQ(left("背包"), 65);
    int clicked = -1;
    QObject::connect(bar, &MPGiftTopBar::clickType, [&clicked](int type) { clicked = type; });
    tap("背包");
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ(bar->type(), 2);
}

TEST_F(GiftPanelTour, TheLightSetIsLightInPortraitOnly) {
    const GiftColorOption light = GiftColorOption::light(true);
    const GiftColorOption dark = GiftColorOption::light(false);
    EXPECT_EQ(light.background.portrait, QColor(Qt::white));
    EXPECT_EQ(light.segment.portrait, QColor(0, 0, 0));
    EXPECT_EQ(light.name.portrait, QColor(0x55, 0x55, 0x55));
    EXPECT_EQ(light.price.portrait, QColor(0x77, 0x77, 0x77));
    EXPECT_EQ(light.sendDisabled.portrait, QColor(0xDE, 0xDF, 0xE0));
    for (const GiftColorOption* set : {&light, &dark}) {
        EXPECT_EQ(set->background.land, QColor(0x17, 0x16, 0x19, 240));
        for (const LayoutColor* grey : {&set->name, &set->price, &set->richName, &set->segment})
            EXPECT_EQ(grey->land, QColor(0x99, 0x99, 0x99));
        EXPECT_EQ(set->sendDisabled.land, QColor(0x55, 0x55, 0x55));
    }
    EXPECT_EQ(dark.sendDisabled.portrait, QColor(0x55, 0x55, 0x55));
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
    EXPECT_TRUE(shows("您的背包是空的") || shows("洛凡币兑换券"))
        << "without gifts the backpack is all there is";
    EXPECT_FALSE(shows("赠送"));
}

/// The text of the visible label of a button that reads the given text, or nothing.
bool showsLabel(const View* button, const QString& text) {
    const auto labels = button->findChildren<Label*>();
    return std::ranges::any_of(
        labels, [&](const Label* label) { return label->text() == text && label->isVisibleTo(button); });
}

TEST_F(GiftPanelTour, PricesNameTheirCurrencyAndHeldCountsAreCutShort) {
    const GiftColorOption colors = GiftColorOption::light(false);
    for (const auto& [price, coinType, text] :
         {std::tuple{0, 2, "0"}, std::tuple{300, 2, "300金币"}, std::tuple{20, 1, "20洛凡币"},
          std::tuple{20, 0, "20洛凡币"}}) {
        auto* button = page->put<MPGiftButton>({0, 0, 70, 90}, colors.name.portrait, colors.price.portrait);
        button->setGiftModel(RVGiftModel{.name = "玫瑰", .price = price, .coinType = coinType});
        EXPECT_TRUE(showsLabel(button, text)) << text;
        button->dispose();
    }
    for (const auto& [held, badge] : {std::pair{1, ""}, std::pair{2, "2"}, std::pair{99, "99"},
                                      std::pair{100, "99+"}, std::pair{250, "99+"}}) {
        auto* button = page->put<RVStorageButton>({0, 0, 70, 90}, colors.name.portrait);
        button->setPropModel(RVProp{.name = "券", .lightProp = RVUserProp{.count = held}});
        EXPECT_EQ(showsLabel(button, QString::number(held)), held > 1 && held < 100) << held;
        if (*badge) {
            EXPECT_TRUE(showsLabel(button, badge)) << held;
        }
        button->dispose();
    }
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
    tap("减少");
    EXPECT_TRUE(shows("不能再少了"));
    tap("增加");
    tap("使 用");
    settle();
    EXPECT_TRUE(shows("恭喜你获得200洛凡币 ")) << "the coins' part ends in its blank";
    EXPECT_FALSE(coveredByPopup(find("恭喜你获得200洛凡币 ")))
        << "the card that stays open leaves the tip in sight";
    EXPECT_TRUE(shows("拥有：3"));
    EXPECT_EQ(sandbox.world.findAccount("demo")->coin, 50'000 + 200);
    settle();
    EXPECT_EQ(RVSession::shared().user().rich.coin.count, 50'000 + 200);
    press(Qt::Key_Escape);
    settle();

    tap("新手礼包");
    settle();
    const size_t wealthAsked = server.requests("user/rich.get").size();
    server.hold("user/rich.get");
    tap("使 用");
    settle();
    EXPECT_TRUE(shows("500金币;小熊玩偶x2;"));
    tap("好");
    press(Qt::Key_Escape);
    settle();
    EXPECT_EQ(sandbox.world.findAccount("demo")->gold, kDemoGold + 500);
    EXPECT_FALSE(shows("新手礼包")) << "a free pack is done with at once";
    EXPECT_EQ(server.requests("user/rich.get").size(), wealthAsked) << "a free pack costs nothing";
    server.release("user/rich.get");

    tap("星光碎片");
    settle();
    EXPECT_TRUE(shows("合 成"));
    EXPECT_TRUE(shows("拥有：12"));
    tap("增加");
    EXPECT_TRUE(shows("不能再多了")) << "12 fragments make 2 of 5";
    tap("合 成");
    settle();
    EXPECT_TRUE(shows("恭喜你成功合成2个星光徽章"));
    EXPECT_FALSE(shows("合 成")) << "fragments close their card once used";
    EXPECT_TRUE(showsLabel(nearest<RVStorageButton>(find("星光碎片")), "2")) << "two of the twelve are left";

    tap("王者战旗");
    settle();
    EXPECT_FALSE(find("使 用")->isEnabled()) << "only in the rooms of its game";
}

TEST_F(GiftPanelTour, ACardThatStaysOpenTakesNoSecondUseUntilTheFirstIsAnswered) {
    openPanel();
    tap("背包");
    settle();
    const std::optional<sandbox::Response> answers[] = {std::nullopt, sandbox::refused("道具暂不可用"),
                                                        sandbox::Response{.broken = true}};
    for (const auto& [name, route] :
         {std::pair{"洛凡币兑换券", "prop.useCurrency"}, std::pair{"经验卡", "prop.useExpcard"},
          std::pair{"小熊玩偶", "prop.useGift"}}) {
        tap(name);
        settle();
        size_t sent = 0;
        for (const std::optional<sandbox::Response>& answer : answers) {
            server.hold(route);
            if (answer)
                server.override(route, *answer);
            tap("使 用");
            tap("使 用");
            EXPECT_EQ(server.requests(route).size(), ++sent) << name << ": one use while the first waits";
            server.release(route);
            settle();
            if (find("确定"))
                tap("确定");
            advance(2s);
        }
        tap("使 用");
        EXPECT_EQ(server.requests(route).size(), ++sent) << name << ": every answer frees the button";
        press(Qt::Key_Escape);
        settle();
    }

    tap("豪华礼包");
    settle();
    tap("使 用");
    tap("取消");
    server.hold("prop.openPackage");
    tap("使 用");
    ASSERT_TRUE(shows("确认花费1000金币打开该礼包吗？")) << "a pack not opened after all can be opened";
    tap("确认");
    tap("使 用");
    EXPECT_FALSE(shows("确认花费1000金币")) << "the pack is being opened";
    server.release("prop.openPackage");
    settle();
    EXPECT_EQ(server.requests("prop.openPackage").size(), 1U);
    EXPECT_EQ(sandbox.world.findAccount("demo")->gold, kDemoGold - 1000);
}

TEST_F(GiftPanelTour, ARenameCardRenamesAndTheRoomHearsTheNewName) {
    QString renamed;
    QObject::connect(panel, &MPGiftView::changeNameSeccessReConnect,
                     [&renamed](const QString& nickname) { renamed = nickname; });
    openPanel();
    tap("背包");
    settle();
    tap("改名卡");
    settle();
    tap("使 用");
    settle();
    ASSERT_TRUE(shows("修改昵称"));
    EXPECT_FALSE(shows("可以修改一次昵称")) << "the card leaves room for the page";
    const size_t loads = server.requests("prop.packageList").size();
    fill("请输入昵称", "新名字");
    tap("保存");
    settle();
    clock.advance(1s);
    settle();
    EXPECT_EQ(renamed, "新名字");
    EXPECT_EQ(RVSession::shared().user().nickname, "新名字");
    EXPECT_EQ(server.requests("prop.packageList").size(), loads + 1) << "the backpack is loaded again";
}

TEST_F(GiftPanelTour, ATimeLimitedHoldingShowsHowLongItLasts) {
    RVProp card{.ID = "106", .name = "经验卡", .type = qint64(PropType::ExpCard), .vipLevel = "0"};
    card.largeImg = sandbox.world.iconUrl("📘");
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

TEST_F(GiftPanelTour, TheCardGrowsWithTheValidityTheNoteAndTheStepper) {
    RVProp card{.ID = "106", .name = "经验卡", .type = qint64(PropType::ExpCard), .vipLevel = "0"};
    card.largeImg = sandbox.world.iconUrl("📘");
    card.room.all = "1";
    const char* limited = "90000";
    for (const auto& [endTime, propType, multiUse, height] :
         {std::tuple{"0", 1, 0, 200}, std::tuple{limited, 1, 1, 200 + 20 + 38}, std::tuple{"0", 4, 1, 220},
          std::tuple{limited, 4, 0, 240}}) {
        card.lightProp = RVUserProp{
            .count = 3, .beginTime = "0", .endTime = endTime, .multiUse = multiUse, .propType = propType};
        const RVPropDetailView detail(card, roomInfo(kPortraitRoom));
        EXPECT_EQ(detail.size(), QSize(RVPropDetailView::kWidth, height)) << endTime << " " << propType;
    }
}

}  // namespace
}  // namespace rovane
