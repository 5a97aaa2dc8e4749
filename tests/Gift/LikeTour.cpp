#include "Gift/Model/LikeCounter.h"
#include "Gift/View/MPLikeView.h"
#include "Network/Barrage/BarrageTool.h"
#include "Support/ChatTest.h"
#include "Support/StagePage.h"
#include "sandbox/DemoData.h"

namespace rovane {
namespace {

using sandbox::kPortraitRoom;

/// A portrait room's likes, as the room will wire them: a tap on the page likes, and the room's like
/// commands raise the hearts of the others.
class LikeTour : public ChatTest {
protected:
    LikeTour() {
        launch();
        signIn();
        page = open<StagePage>();
        page->put<View>({})->setGradient(QColor(255, 150, 160), QColor(120, 60, 140));
        likes = page->put<MPLikeView>({375 - 80, 667 - 38 - 256, 80, 256});
        page->onTap([this] { likes->showTheLove(); });
        LikesHeard::on(BarrageTool::shared(), &listener,
                       [this](const LikesHeard& heard) { likes->recvData(heard); });
        enter(BarrageTool::shared(), roomInfo(kPortraitRoom));
        likes->startTimer();
    }

    std::vector<QJsonObject> sentLikes() const {
        std::vector<QJsonObject> found;
        for (const QJsonObject& command : chat.received) {
            if (command["cmdid"] == "like")
                found.push_back(command);
        }
        return found;
    }

    StagePage* page = nullptr;
    MPLikeView* likes = nullptr;
};

TEST_F(LikeTour, FiveTapsSendOneLikeWithTheirCountAndTheRoomsHeartsRise) {
    for (int tap = 0; tap < 5; ++tap)
        tapAt({150, 300});
    EXPECT_EQ(likes->heartsInFlight(), 5u) << "each tap shows its heart at once";
    advance(1s);
    capture("likes");
    advance(2s);
    const std::vector<QJsonObject> sent = sentLikes();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["hit"].toInt(), 5);
    EXPECT_GE(sent[0]["t"].toInt(), 0);
    EXPECT_LT(sent[0]["t"].toInt(), 10);
    EXPECT_EQ(likes->hit(), 0);
    EXPECT_EQ(likes->totalHit(), 5) << "the room's total came back";
    advance(3s);
    EXPECT_EQ(sentLikes().size(), 1u) << "nothing more to send";
    advance(3s);
    EXPECT_EQ(likes->heartsInFlight(), 0u) << "hearts live 4 or 5 seconds";
}

TEST_F(LikeTour, ReceivedLikesRaiseAtMostTheirSlotsOneATenthOfASecond) {
    struct Case {
        qint64 tm;
        QJsonArray hit;
        size_t hearts;
    };
    const Case cases[] = {
        {3000, {5, 7, 20}, 32},
        {3000, {500}, 39},
        {0, {3}, 3},
        {0, {30}, 9},
        {0, {}, 0},
        {-900, {30}, 0},
        {std::numeric_limits<qint64>::max() / 2, {1'000'000'000, 1'000'000'000}, 2'000'000'000},
    };
    for (const Case& test : cases) {
        chat.push(kPortraitRoom, {{"cmdid", "like"}, {"total", 1234}, {"tm", test.tm}, {"hit", test.hit}});
        settle();
        EXPECT_EQ(likes->totalHit(), 1234);
        advance(1s);
        EXPECT_EQ(likes->heartsInFlight(), std::min<size_t>(test.hearts, 10)) << test.tm;
        likes->cleanData();
    }
}

TEST_F(LikeTour, TheRoomsTotalStopsAtTheTopOfItsRange) {
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    for (int send = 0; send < 2; ++send)
        ASSERT_TRUE(BarrageTool::shared().sendJson({{"cmdid", "like"}, {"t", 0}, {"hit", highest}}));
    settle();
    EXPECT_EQ(likes->totalHit(), highest);
}

TEST_F(LikeTour, LikesOfOneRoomAreNotSentToTheNext) {
    BarrageTool::shared().closeSocket();
    for (int tap = 0; tap < 3; ++tap)
        tapAt({150, 300});
    advance(6s);
    EXPECT_TRUE(sentLikes().empty());
    EXPECT_EQ(likes->hit(), 3) << "kept while the chat is closed";
    chat.push(0, {{"cmdid", "like"}, {"total", 9}, {"tm", 0}, {"hit", QJsonArray{50}}});
    likes->cleanData();
    EXPECT_EQ(likes->hit(), 0);
    enter(BarrageTool::shared(), roomInfo(kPortraitRoom));
    advance(3s);
    EXPECT_TRUE(sentLikes().empty());
    EXPECT_EQ(likes->heartsInFlight(), 0u);
}

}  // namespace
}  // namespace rovane
