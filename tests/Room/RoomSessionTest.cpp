#include "App/State/CurrentRoom.h"
#include "App/State/RVSettings.h"
#include "Player/Model/RoomPlayer.h"
#include "Player/View/RVSuspendPlayer.h"
#include "Room/Model/RoomChatListener.h"
#include "Room/Model/RoomSession.h"
#include "Support/ChatTest.h"

namespace rovane {
namespace {

using sandbox::kGameRoom;

/// A player whose stream is only a flag: the session's part is to decide, the players' to move pictures.
struct StandInPlayer : RoomPlayer {
    bool isPlaying() const override { return playing; }
    void shutDown() override {
        playing = false;
        ++shutDowns;
    }
    std::unique_ptr<RVSuspendPlayer> handOverStream() override { return nullptr; }
    QRect screenFrame() const override { return {}; }

    bool playing = false;
    int shutDowns = 0;
};

struct StandInMiniPlayer : MiniPlayer {
    void takeOver(RoomPlayer&, RoomHandOver handOver) override { taken = std::move(handOver); }
    void closeUnless(const QString&) override {}

    std::optional<RoomHandOver> taken;
};

/// A room's chat that handles nothing.
struct Listener : RoomChatListener {
    void subscribe(QObject*) override {}
};

/// One session against the sandbox, with the page's player and the mini player standing in.
class RoomSessionTest : public ChatTest {
protected:
    RoomSessionTest() {
        launch();
        session.listenWith(listener);
        QObject::connect(&session, &RoomSession::infoArrived, &session,
                         [this] { arrived.append(session.info()->ID); });
    }
    ~RoomSessionTest() override {
        // The session leaves while the application it reports to is still there.
        session.leave(std::nullopt);
        quit();
    }

    static bool joined() {
        return waitUntil([] { return BarrageTool::shared().connectState() == BarrageState::SignedIn; });
    }

    StandInPlayer player;
    StandInMiniPlayer miniPlayer;
    Listener listener;
    RoomSession session{player, miniPlayer, {.reportsLag = true}};
    QStringList arrived;
};

TEST_F(RoomSessionTest, TheRoomBeforeAChangeHearsNothingMoreAndTheChatJoinsTheNextOne) {
    const QString other = QString::number(world.rooms[1].id);
    server.hold("static/v2.1/room/");
    session.enter({.ID = QString::number(kGameRoom)});
    session.loadInfo();
    session.enter({.ID = other});
    session.loadInfo();
    server.release("static/v2.1/room/");
    ASSERT_TRUE(joined());
    settle();
    EXPECT_EQ(arrived, QStringList{other});
    EXPECT_EQ(CurrentRoom::shared().config()->ID, other);
    ASSERT_TRUE(CurrentRoom::shared().info());
    EXPECT_EQ(CurrentRoom::shared().info()->ID, other);
    EXPECT_EQ(BarrageTool::shared().roomId(), other);
}

TEST_F(RoomSessionTest, LeavingClearsTheCurrentRoomClosesTheChatAndHandsOverOnlyAStreamThatPlays) {
    struct Case {
        const char* name;
        bool toMiniPlayer;
        bool playing;
        bool switchedOff;
        bool handsOver;
    };
    const std::vector<Case> cases{
        {"the stream ends with the room", false, true, false, false},
        {"a playing stream goes on", true, true, false, true},
        {"nothing plays", true, false, false, false},
        {"the viewer switched the mini player off", true, true, true, false},
    };
    for (const Case& leaving : cases) {
        StandInPlayer roomPlayer;
        StandInMiniPlayer mini;
        RoomSession room(roomPlayer, mini, {});
        room.listenWith(listener);
        room.enter({.ID = QString::number(kGameRoom)});
        room.loadInfo();
        ASSERT_TRUE(joined()) << leaving.name;
        int changes = 0;
        QObject::connect(&CurrentRoom::shared(), &CurrentRoom::changed, &room, [&changes] { ++changes; });
        RVSettings::shared().setSuspendClosed(leaving.switchedOff);
        roomPlayer.playing = leaving.playing;

        room.leave(leaving.toMiniPlayer ? std::optional(RoomHandOver{.line = 2}) : std::nullopt);
        EXPECT_FALSE(CurrentRoom::shared().config()) << leaving.name;
        EXPECT_FALSE(CurrentRoom::shared().info()) << leaving.name;
        EXPECT_EQ(changes, 1) << leaving.name;
        EXPECT_EQ(BarrageTool::shared().connectState(), BarrageState::Closed) << leaving.name;
        EXPECT_FALSE(BarrageTool::shared().listener()) << leaving.name;
        EXPECT_EQ(mini.taken.has_value(), leaving.handsOver) << leaving.name;
        EXPECT_EQ(roomPlayer.shutDowns, leaving.handsOver ? 0 : 1) << leaving.name;
        if (mini.taken) {
            EXPECT_EQ(mini.taken->roomInfo.ID, QString::number(kGameRoom)) << "what reopens the room";
            EXPECT_EQ(mini.taken->line, 2);
        }
    }
}

TEST_F(RoomSessionTest, ARoomWithoutANumberAsksToBeLeftOnceTheViewerIsTold) {
    int leaveWanted = 0;
    QObject::connect(&session, &RoomSession::leaveWanted, &session, [&leaveWanted] { ++leaveWanted; });
    session.enter({});
    session.loadInfo();
    settle();
    EXPECT_FALSE(session.info());
    EXPECT_EQ(leaveWanted, 0);
    tap("确定");
    EXPECT_EQ(leaveWanted, 1);
    EXPECT_EQ(BarrageTool::shared().connectState(), BarrageState::Closed) << "no chat without a room";
}

}  // namespace
}  // namespace rovane
