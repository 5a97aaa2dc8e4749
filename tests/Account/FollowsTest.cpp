#include "Account/Model/UserTool.h"
#include "App/State/RVSession.h"
#include "Records/RVRoomConfig.h"
#include "Room/Model/LiveTool.h"
#include "Subscribe/Model/BlackRoomTool.h"
#include "Support/AppTest.h"
#include "sandbox/DemoData.h"

namespace rovane {
namespace {

class FollowsTest : public AppTest {
protected:
    void SetUp() override {
        launch();
        signIn();
    }

    /// The whole reply of a request that is expected to succeed.
    Json replyOf(const std::function<void(const Callbacks&)>& request) {
        const QObject call;
        Json reply;
        request({.owner = &call, .success = [&](const Json& answer) { reply = answer; }});
        drain();
        EXPECT_TRUE(reply.isObject());
        return reply;
    }

    QStringList followedRoomIds() {
        QStringList ids;
        for (const RVRoomItem& room : roomListOf(replyOf(UserTool::getUserFollow)["data"]))
            ids += room.ID;
        return ids;
    }

    QStringList watchedRoomIds(QStringList* recordIds = nullptr) {
        const Json data =
            replyOf([](const Callbacks& done) { UserTool::getUserRecord(false, done); })["data"];
        std::vector<std::pair<QString, QString>> records;
        for (const QString& key : data.safeDict().keys())
            records.emplace_back(data[key]["recordId"].safeString(), data[key]["id"].safeString());
        std::ranges::sort(records, std::greater());
        QStringList ids;
        for (const auto& [recordId, roomId] : records) {
            ids += roomId;
            if (recordIds)
                *recordIds += recordId;
        }
        return ids;
    }

    Lifetime owner_;
};

TEST_F(FollowsTest, AFollowShowsInTheListsAndInTheRoom) {
    EXPECT_EQ(followedRoomIds(), (QStringList{"101", "108", "120", "106", "132", "141", "143", "146"}));
    const QString anchor =
        replyOf([](const Callbacks& done) { LiveTool::loadRoomInfoWithRoomId("110", done); })["data"]["uid"]
            .safeString();
    const auto follows = [&] {
        return replyOf([](const Callbacks& done) {
                   LiveTool::loadRoomInfoWithRoomId("110", done);
               })["data"]["follows"]
            .safeInteger();
    };
    const qint64 before = follows();

    replyOf([&](const Callbacks& done) { UserTool::followUser(anchor, done); });
    replyOf([&](const Callbacks& done) { UserTool::focusAnchor(anchor, true, done); });
    EXPECT_EQ(followedRoomIds().last(), "110");
    EXPECT_EQ(follows(), before + 1) << "following twice counts once";

    const Json page = replyOf([](const Callbacks& done) { UserTool::getUserFollowWithPage(2, 5, done); });
    EXPECT_EQ(page["data"]["list"].safeArray().size(), 4u);
    EXPECT_EQ(page["data"]["total"].safeInt(), 9);

    replyOf([&](const Callbacks& done) { UserTool::focusAnchor(anchor, false, done); });
    EXPECT_FALSE(followedRoomIds().contains("110"));
    EXPECT_EQ(follows(), before);
}

TEST_F(FollowsTest, WatchingPutsTheRoomFirstOnceAndRecordsCanBeCleared) {
    EXPECT_EQ(watchedRoomIds(), (QStringList{"108", "141", "120", "106"}));
    advance(1s);
    replyOf([](const Callbacks& done) { UserTool::recordWatch("120", done); });
    replyOf([](const Callbacks& done) { UserTool::recordWatch("135", done); });
    QStringList recordIds;
    EXPECT_EQ(watchedRoomIds(&recordIds), (QStringList{"135", "120", "108", "141", "106"}));

    replyOf([&](const Callbacks& done) {
        UserTool::delUserRecordByArray({recordIds[1], recordIds[3]}, done);
    });
    EXPECT_EQ(watchedRoomIds(), (QStringList{"135", "108", "106"}));
    replyOf(UserTool::delAllUserRecord);
    EXPECT_TRUE(watchedRoomIds().isEmpty());
}

TEST_F(FollowsTest, TheSandboxRefusesAWrongTokenAndUnknownRooms) {
    RVUser forged = RVSession::shared().user();
    forged.token = "forged";
    RVSession::shared().signIn(forged);
    Json reply;
    UserTool::getUserRich({.owner = &owner_, .error = [&](const Json& answer) { reply = answer; }});
    drain();
    EXPECT_EQ(reply["code"].safeInt(), 100);
    EXPECT_FALSE(RVSession::shared().isLogin());

    signIn();
    reply = {};
    UserTool::recordWatch("99999", {.owner = &owner_, .error = [&](const Json& answer) { reply = answer; }});
    drain();
    EXPECT_EQ(reply["message"].safeString(), "房间不存在");
    EXPECT_TRUE(RVSession::shared().isLogin());
}

TEST_F(FollowsTest, TheWorldHasRoomsOfEveryKind) {
    QSet<int> games;
    int portrait = 0;
    std::map<sandbox::Room::Status, int> statuses;
    for (const sandbox::Room& room : world.rooms) {
        games.insert(room.gameId);
        portrait += room.portrait;
        ++statuses[room.status];
    }
    EXPECT_GE(world.rooms.size(), 55u);
    EXPECT_GE(games.size(), 6);
    EXPECT_GT(portrait, 5);
    EXPECT_GT(world.rooms.size() - portrait, 30u);
    EXPECT_EQ(statuses[sandbox::Room::Away], 2) << "the away room, and the demo anchor's until a broadcast";
    EXPECT_EQ(statuses[sandbox::Room::Warned], 1);
    EXPECT_EQ(world.room(sandbox::kPortraitRoom).portrait, true);
}

}  // namespace
}  // namespace rovane
