#include "Gift/Model/GiftCommands.h"
#include "Gift/Model/RVGiftModel.h"
#include "Gift/View/MPGiftEffectView.h"
#include "Gift/View/RVGiftBrgCtnView.h"
#include "Network/Barrage/BarrageTool.h"
#include "Room/Model/LiveTool.h"
#include "Support/ChatTest.h"
#include "Support/StagePage.h"
#include "sandbox/DemoData.h"

namespace rovane {
namespace {

using sandbox::kPortraitRoom;

constexpr qint64 kDemoGold = 200'000;

/// The gift rows of a portrait room, as the room will wire them: its gift list priced in the index, its sent
/// gifts going over the chat and every gift of the room coming back as a row.
class GiftEffectTour : public ChatTest {
protected:
    GiftEffectTour() {
        launch();
        signIn();
        page = open<StagePage>();
        page->put<View>({})->setGradient(QColor(255, 170, 150), QColor(110, 70, 150));
        effects = page->put<MPGiftEffectView>({0, 667 - 270 - 250, 375, 250});
        notices = page->put<RVGiftBrgCtnView>({0, 70, 375, 40});
        Lifetime load;
        LiveTool::loadLiveGift(QString::number(kPortraitRoom),
                               {.owner = &load, .success = [this](const Json& reply) {
                                    gifts = listOf<RVGiftModel>(reply["data"]);
                                    RVGiftHelper::shared().refreshGiftArr(gifts);
                                }});
        GiftCommands::on(BarrageTool::shared(), &listener,
                         [this](const GiftGiven& gift) { didRecivedGift(gift); });
        enter(BarrageTool::shared(), roomInfo(kPortraitRoom));
    }

    void didRecivedGift(const GiftGiven& gift) {
        if (gift.isSuper())
            notices->addBarrage(RVGiftBrgCtnView::noticeOfGift(gift));
        effects->addGiftEffect(gift, false);
    }

    bool send(int index, int count) {
        return GiftCommands::sendGift(BarrageTool::shared(), integerValue(gifts[size_t(index)].ID), count);
    }

    void giftFrom(const QString& uid, qint64 tid, qint64 count) {
        chat.push(kPortraitRoom, {{"cmdid", "Gift.Use"},
                                  {"data", QJsonObject{{"uid", uid},
                                                       {"tid", tid},
                                                       {"nickname", "观众" + uid},
                                                       {"name", "礼物"},
                                                       {"count", QString::number(count)}}}});
    }

    qint64 tidOfRow(size_t index) const { return effects->giftEffectList()[index]->tid; }

    StagePage* page = nullptr;
    MPGiftEffectView* effects = nullptr;
    RVGiftBrgCtnView* notices = nullptr;
    std::vector<RVGiftModel> gifts;
};

TEST_F(GiftEffectTour, ARowOnShowKeepsItsPlaceAboveTheBottomWhenTheRoomMovesThatBottom) {
    ASSERT_TRUE(send(1, 1));
    advance(500ms);
    ASSERT_EQ(effects->giftEffectList().size(), 1u);
    const MPBaseEffectView* row = effects->giftEffectList()[0];
    const auto gapBelow = [&] { return effects->height() - row->geometry().bottom(); };
    const int gap = gapBelow();
    for (const int change : {-65, 65}) {
        effects->setFrame(effects->frame().adjusted(0, 0, 0, change));
        EXPECT_EQ(gapBelow(), gap) << change;
    }
}

TEST_F(GiftEffectTour, ThreeEqualGiftsMakeOneRowThatCountsToThree) {
    ASSERT_GE(gifts.size(), 2u);
    EXPECT_EQ(gifts[1].name, "棒棒糖");
    for (int gift = 0; gift < 3; ++gift) {
        ASSERT_TRUE(send(1, 1));
        advance(500ms);
    }
    ASSERT_EQ(effects->giftEffectList().size(), 1u);
    auto* row = dynamic_cast<MPGiftCell*>(effects->giftEffectList()[0]);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->crrCount(), 3);
    EXPECT_EQ(row->totalPrice, 100) << "the first gift's count times its price";
    EXPECT_TRUE(shows("追风少年"));
    EXPECT_TRUE(shows("送出棒棒糖"));
    EXPECT_EQ(sandbox.world.findAccount("demo")->gold, kDemoGold - 300);
    ASSERT_TRUE(send(8, 66));
    settle();
    advance(300ms);
    EXPECT_EQ(effects->giftEffectList().size(), 2u);
    EXPECT_EQ(sandbox.world.findAccount("demo")->coin, 50'000 - 66 * 20);
    capture("gift-effects");
    advance(3s);
    EXPECT_TRUE(effects->giftEffectList().empty()) << "3 seconds after the last gift";
}

TEST_F(GiftEffectTour, TwoRowsAtATimeAndTheCheapestWaitingComesFirst) {
    giftFrom("1", 2, 1);
    giftFrom("2", 2, 1);
    giftFrom("3", 10, 1);
    giftFrom("4", 9, 5);
    giftFrom("5", 7, 2);
    giftFrom("6", 1, 100);
    giftFrom("7", 3, 100);
    settle();
    ASSERT_EQ(effects->giftEffectList().size(), 2u);
    EXPECT_EQ(effects->giftEffectList()[0]->translation().y(), -65) << "the first row moved up";
    ASSERT_EQ(effects->giftEffectWaitList().size(), 3u) << "kinds 1 and 3 get no row";
    EXPECT_EQ(effects->giftEffectWaitList()[0]->totalPrice, 100);
    EXPECT_EQ(effects->giftEffectWaitList()[1]->totalPrice, 200);
    EXPECT_EQ(effects->giftEffectWaitList()[2]->totalPrice, 1000);
    advance(3s);
    ASSERT_EQ(effects->giftEffectList().size(), 2u);
    EXPECT_EQ(tidOfRow(0), 9);
    EXPECT_EQ(tidOfRow(1), 7);
}

TEST_F(GiftEffectTour, AStormOfGiftsKeepsItsQueueBoundedAndARoomSwitchEndsIt) {
    for (int sender = 0; sender < 500; ++sender)
        giftFrom(QString::number(sender), 2 + sender % 8, 1 + sender % 3);
    settle();
    EXPECT_EQ(effects->giftEffectList().size(), 2u);
    EXPECT_EQ(effects->giftEffectWaitList().size(), MPGiftEffectView::kMostWaiting);
    giftFrom("x", 2, -5);
    giftFrom("x", 2, std::numeric_limits<qint64>::max());
    settle();
    effects->cleanData();
    EXPECT_TRUE(effects->giftEffectList().empty());
    advance(4s);
    EXPECT_TRUE(effects->giftEffectList().empty()) << "nothing of the last room comes back";
}

TEST_F(GiftEffectTour, SuperGiftsRunAcrossOneEveryFiveSeconds) {
    ASSERT_TRUE(send(5, 1));
    settle();
    EXPECT_EQ(notices->waiting(), 0u) << "an idle strip starts at once";
    for (const QString name : {"一二三四五六七八", "一二三四五六七"}) {
        chat.push(kPortraitRoom, {{"cmdid", "Gift.Use"},
                                  {"data", QJsonObject{{"pid", "6"},
                                                       {"tid", 6},
                                                       {"nickname", name},
                                                       {"anchorname", "小鹿主播"},
                                                       {"count", "2"},
                                                       {"uid", name}}}});
    }
    settle();
    EXPECT_EQ(notices->waiting(), 2u);
    advance(3s);
    EXPECT_TRUE(shows("追风少年 赠送 "));
    capture("gift-notice");
    advance(2s);
    EXPECT_EQ(notices->waiting(), 1u);
    EXPECT_TRUE(shows("一二三四五六七... 赠送 小鹿主播 大宝剑  x 2"));
    advance(5s);
    EXPECT_EQ(notices->waiting(), 0u);
    EXPECT_TRUE(shows("  一二三四五六七 赠送 "));
    advance(20s);
    EXPECT_TRUE(allInSight<RVGiftBarrage>().empty());
}

}  // namespace
}  // namespace rovane
