#include "Gift/Model/FireworkCommands.h"
#include "Gift/Model/GiftCommands.h"
#include "Gift/View/RVBarrageFireworks.h"
#include "Network/Barrage/BarrageTool.h"
#include "Room/Model/RoomChatRules.h"
#include "Support/ChatTest.h"
#include "Support/StagePage.h"
#include "sandbox/DemoData.h"

namespace rovane {
namespace {

using sandbox::kGameRoom;
using sandbox::kPortraitRoom;

constexpr qint64 kDemoGold = 200'000;

/// The fireworks of a game room, as the room will wire them: the strip over its chat list, the clock, the
/// explosions and the rewards, fed by the room's chat connection.
class GameFireworkTour : public ChatTest {
protected:
    GameFireworkTour() {
        launch();
        signIn();
        page = open<StagePage>();
        page->showDarkBackdrop(QColor(40, 44, 60), QColor(16, 18, 28));
        chatList = page->put<View>({0, 250, 375, 417}, QColor(250, 250, 252));
        fireworks = std::make_unique<RVBarrageFireworks>(chatList);
        strip = chatList->add<RVWaitFireworkView>();
        strip->setFrame({0, 0, 375, 50});
        fireworks->setWaitFireworkView(strip);
        // As the game room hears them: a firework lit in another room is only a notice.
        FireworkCommands{
            .lit = [this](const RVFireWorkModel& firework) { fireworks->addFireworks(firework); },
            .exploded = [this](const QString& uid) { fireworks->explodeFirework(uid); },
            .rewarded = [this](const RVFireWorkResult& reward) { fireworks->getFireworkAward(reward); },
        }
            .subscribe(BarrageTool::shared(), &listener);
        BarrageTool::shared().on("usefire", &listener,
                                 [this](const QJsonObject& answer) { replies.push_back(answer); });
        enter(BarrageTool::shared(), roomInfo(kGameRoom));
    }

    qint64 gold() { return sandbox.world.findAccount("demo")->gold; }

    StagePage* page = nullptr;
    View* chatList = nullptr;
    RVWaitFireworkView* strip = nullptr;
    std::unique_ptr<RVBarrageFireworks> fireworks;
    std::vector<QJsonObject> replies;
};

TEST_F(GameFireworkTour, AFireworkCountsDownExplodesAndPays) {
    ASSERT_TRUE(GiftCommands::lightFirework(BarrageTool::shared(), 3));
    settle();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]["code"].toInt(), 0);
    EXPECT_EQ(gold(), kDemoGold - 5000);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_TRUE(shows("追风少年 发送的"));
    EXPECT_TRUE(shows("黄金烟花  将在 29s 后点燃")) << "the first second goes at once";
    EXPECT_EQ(strip->pageText(), "1/1");
    capture("firework-waiting");

    tap(strip);
    EXPECT_FALSE(strip->isVisible());
    ASSERT_TRUE(fireworks->clock()->isVisible());
    advance(4s);
    EXPECT_EQ(fireworks->clock()->text(), "25s");
    capture("firework-clock");
    tap(fireworks->clock());
    EXPECT_TRUE(strip->isVisible());

    advance(26s);
    EXPECT_FALSE(strip->isVisible()) << "the explosion took the last firework";
    ASSERT_TRUE(inSight<RVFireworkView>());
    advance(1s);
    capture("firework-explosion");
    advance(3s);
    EXPECT_TRUE(inSight<RVFireworkView>()) << "a level 3 explosion lasts 5 seconds";
    EXPECT_EQ(fireworks->awardList().size(), 1u);
    advance(1s);
    EXPECT_FALSE(inSight<RVFireworkView>());
    EXPECT_TRUE(fireworks->awardList().empty());
    settle();
    EXPECT_TRUE(shows("恭喜您从"));
    EXPECT_TRUE(shows("燃放的黄金烟花中获得了300金币"));
    EXPECT_EQ(gold(), kDemoGold - 5000 + 300);
    capture("firework-reward");
    tap("好的");
    EXPECT_FALSE(shows("恭喜您从"));
}

TEST_F(GameFireworkTour, AFireworkAboveTheViewersTierOrPurseIsRefused) {
    ASSERT_TRUE(GiftCommands::lightFirework(BarrageTool::shared(), 6));
    sandbox.world.findAccount("demo")->gold = 100;
    ASSERT_TRUE(GiftCommands::lightFirework(BarrageTool::shared(), 2));
    settle();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0]["debug"].toString(), "您的等级不可以使用该烟花!");
    EXPECT_EQ(replies[1]["debug"].toString(), "金币不足");
    EXPECT_EQ(gold(), 100);
    EXPECT_FALSE(strip->isVisible());
}

TEST_F(GameFireworkTour, TwoFireworksRollAndOneThatRanOutIsStillFound) {
    const auto light = [this](qint64 uid, qint64 seconds) {
        chat.push(kGameRoom, {{"cmdid", "firebro"},
                              {"uid", uid},
                              {"roomid", kGameRoom},
                              {"name", "小鹿"},
                              {"ownername", "主播"},
                              {"lefttime", seconds},
                              {"bp", 10}});
    };
    light(1, 40);
    light(1, 40);
    light(2, 3);
    settle();
    EXPECT_EQ(strip->fireworks().total(), 2);
    EXPECT_EQ(strip->pageText(), "1/2");
    advance(3s);
    EXPECT_EQ(strip->fireworks().total(), 1) << "the second ran out";
    chat.push(kGameRoom, {{"cmdid", "Level.FwList"}, {"data", QJsonObject{{"uid", 2}}}});
    settle();
    EXPECT_TRUE(inSight<RVFireworkView>()) << "found among those that ran out";
    tap(strip);
    ASSERT_FALSE(strip->isVisible());
    light(3, 40);
    settle();
    EXPECT_TRUE(strip->isVisible()) << "a new firework unfolds the strip";
    advance(10s);
    EXPECT_EQ(strip->pageText(), "2/2") << "it rolls every 10 seconds";
    advance(10s);
    EXPECT_EQ(strip->pageText(), "1/2");
}

/// The portrait room's tip and its layer of explosions, which may overlap.
class PortraitFireworkTour : public ChatTest {
protected:
    PortraitFireworkTour() {
        launch();
        page = open<StagePage>();
        page->showDarkBackdrop(QColor(96, 60, 110), QColor(28, 20, 40));
        container = page->put<MPFireworkContainer>({0, 0, 375, 667});
        tip = page->put<MPFireworkTip>({80, 460, 285, 45});
        // As the portrait room hears them.
        FireworkCommands{
            .lit = [this](const RVFireWorkModel& firework) { tip->addFirework(firework); },
            .exploded =
                [this](const QString& uid) {
                    if (const auto firework = tip->getFireworkModelByUid(uid)) {
                        container->addFirework(*firework);
                        tip->removeFireworkByUid(uid);
                    }
                },
        }
            .subscribe(BarrageTool::shared(), &listener);
        enter(BarrageTool::shared(), roomInfo(kPortraitRoom));
    }

    void light(qint64 uid, qint64 level, const QString& name = "小鹿", qint64 seconds = 60) {
        chat.push(kPortraitRoom, {{"cmdid", "firebro"},
                                  {"uid", uid},
                                  {"roomid", kPortraitRoom},
                                  {"name", name},
                                  {"ownername", "主播"},
                                  {"lefttime", seconds},
                                  {"bp", level}});
    }
    void explode(qint64 uid) {
        chat.push(kPortraitRoom, {{"cmdid", "Level.FwList"}, {"data", QJsonObject{{"uid", uid}}}});
    }

    StagePage* page = nullptr;
    MPFireworkContainer* container = nullptr;
    MPFireworkTip* tip = nullptr;
};

TEST_F(PortraitFireworkTour, TheTipFoldsAndOverlappingExplosionsEachRunTheirTime) {
    light(1, 7, "一二三四五六七八");
    settle();
    ASSERT_TRUE(tip->isVisible());
    EXPECT_TRUE(shows("一二三四五六七.. 送的 王者烟花（59s）"));
    capture("firework-portrait-tip");
    tap(tip);
    EXPECT_TRUE(tip->isFolded());
    EXPECT_EQ(tip->preferredWidth(), MPFireworkTip::kFoldedWidth);
    EXPECT_EQ(tip->text(), "59s");

    light(2, 2);
    explode(1);
    settle();
    advance(3s);
    explode(2);
    settle();
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(container->playing(), 2u);
    capture("firework-portrait-explosions");
    advance(2s);
    EXPECT_EQ(container->playing(), 2u) << "neither is cut short by the other";
    advance(3s);
    EXPECT_EQ(container->playing(), 1u) << "the level 2 one after 5 seconds";
    EXPECT_TRUE(container->isMasked());
    advance(1s);
    EXPECT_EQ(container->playing(), 0u) << "the level 7 one after 9 seconds";
    EXPECT_FALSE(container->isMasked());
}

TEST_F(PortraitFireworkTour, TheLastFireworkToRunOutStillExplodesWhenTheServerSaysSo) {
    light(1, 4, "小鹿", 3);
    light(2, 5, "小鹿", 2);
    settle();
    advance(2s);
    ASSERT_TRUE(tip->isVisible()) << "one of the two still counts down";
    explode(2);
    settle();
    advance(1s);
    EXPECT_FALSE(tip->isVisible()) << "none is left waiting";
    explode(1);
    settle();
    EXPECT_EQ(container->playing(), 2u);
}

TEST_F(PortraitFireworkTour, ANewcomerWaitsBehindTheFireworkOnShow) {
    light(1, 3, "甲");
    light(2, 3, "乙");
    light(3, 3, "丙", 2);
    light(4, 3, "丁");
    settle();
    EXPECT_TRUE(shows("甲 送的")) << "the first keeps the tip while the others arrive";
    advance(2s);
    EXPECT_TRUE(shows("丁 送的 黄金烟花（58s）")) << "when 丙 runs out the tip moves two on from the first";
    light(5, 3, "戊");
    settle();
    EXPECT_TRUE(shows("丁 送的")) << "and keeps it when another arrives";
    explode(4);
    settle();
    EXPECT_TRUE(shows("甲 送的")) << "an exploded firework leaves the tip";
}

TEST_F(PortraitFireworkTour, ARoomSwitchForgetsEverything) {
    light(1, 3);
    light(2, 4);
    explode(1);
    settle();
    container->cleanData();
    tip->cleanData();
    EXPECT_EQ(container->playing(), 0u);
    EXPECT_FALSE(container->isMasked());
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(tip->getFireworkModelByUid("2"));
    light(3, 2);
    explode(3);
    settle();
    advance(4s);
    EXPECT_EQ(container->playing(), 1u) << "the next one runs its whole time";
    advance(1s);
    EXPECT_EQ(container->playing(), 0u);
}

}  // namespace
}  // namespace rovane
