#include "MobileRoom/Model/MobileRoomRoutes.h"
#include "MobileRoom/View/MPPlayController.h"
#include "Room/Model/RoomRoutes.h"
#include "Support/AppTest.h"

namespace rovane {
namespace {

/// Remembers which room page the lists asked for, with the rooms that a portrait room would swipe through.
class RecordingRouter {
public:
    struct Entry {
        bool portrait;
        QStringList rooms;
        int index;

        bool operator==(const Entry&) const = default;
    };

    /// Takes the room pages' routes in `router`.
    explicit RecordingRouter(Router& router) {
        router.add(pages::gameRoom, [this](const RVRoomConfig& room) {
            entries.push_back({false, {room.ID}, 0});
        });
        router.add(pages::portraitRoom, [this](const PortraitRooms& list) {
            QStringList ids;
            for (const RVRoomConfig& room : list.rooms)
                ids.append(room.ID);
            entries.push_back({true, ids, list.index});
        });
    }

    std::vector<Entry> entries;
};

void PrintTo(const RecordingRouter::Entry& entry, std::ostream* out) {
    *out << (entry.portrait ? "portrait " : "game ") << entry.rooms.join(',').toStdString() << " at "
         << entry.index;
}

class RoomEntryTest : public AppTest {
protected:
    void SetUp() override {
        launch();
        rooms_.emplace();
        router.emplace(rooms_->provide<Router>());
    }

    void TearDown() override { rooms_.reset(); }

    RecordingRouter::Entry last() const {
        return router->entries.empty() ? RecordingRouter::Entry{} : router->entries.back();
    }

    std::optional<RecordingRouter> router;

private:
    /// Lies inside the application's scope, so that its router answers first.
    std::optional<Scope> rooms_;
};

TEST_F(RoomEntryTest, EachListHandsThePortraitRoomWhatItsRuleSays) {
    // The channel pages hand over the tapped room alone.
    tap("全部直播");
    tap("苏苏爱唱歌");
    EXPECT_EQ(last(), (RecordingRouter::Entry{true, {"140"}, 0}));
    tap("狙神老K");
    EXPECT_EQ(last(), (RecordingRouter::Entry{false, {"108"}, 0}));

    // The mobile broadcasts hand over the whole list, the featured section the room alone.
    tap("娱乐");
    tap("达人美拍");
    tap("橙子姐姐");
    ASSERT_TRUE(last().portrait);
    EXPECT_EQ(last().rooms.size(), 14);
    EXPECT_EQ(last().rooms[last().index], "141");
    tap("凡妙梦工厂");
    tap("星秀官方");
    EXPECT_EQ(last(), (RecordingRouter::Entry{false, {"154"}, 0}));
}

TEST_F(RoomEntryTest, TheRecommendationsHandOverASectionOfTheEntertainmentGame) {
    tap("秋季赛半决赛 今晚开战");
    EXPECT_EQ(last(), (RecordingRouter::Entry{false, {"103"}, 0}));
    EXPECT_EQ(events.back().name, "goto_liveroom");
    tap("狙神老K");
    EXPECT_EQ(last(), (RecordingRouter::Entry{false, {"108"}, 0}));
    scrollTo("百变娱乐");
    scrollTo("橙子姐姐");
    tap("橙子姐姐");
    ASSERT_TRUE(last().portrait);
    EXPECT_EQ(last().rooms.size(), 4);
    EXPECT_EQ(last().rooms[last().index], "141");
}

using PortraitEntryTest = AppTest;

TEST_F(PortraitEntryTest, AnUprightRoomOpensOverTheHomeTabInAStackOfItsOwn) {
    launch();
    tap("全部直播");
    tap("苏苏爱唱歌");
    EXPECT_TRUE(presentedAlone<MPPlayController>());

    press(Qt::Key_Escape);
    advance(1s);
    EXPECT_FALSE(screen().isPresenting());
    EXPECT_TRUE(shows("狙神老K")) << "the channel page as it was";
}

}  // namespace
}  // namespace rovane
