#include "Common/Model/Router.h"
#include "Support/AppTest.h"

namespace rovane {
namespace {

/// Remembers which room page the lists asked for, with the rooms that a portrait room would swipe through.
class RecordingRouter : public Router {
public:
    struct Entry {
        bool portrait;
        QStringList rooms;
        int index;

        bool operator==(const Entry&) const = default;
    };

    void open(Destination) override {}
    void showLoginGate(const QString&) override {}
    void openGameRoom(const RVRoomConfig& room) override { entries.push_back({false, {room.ID}, 0}); }
    void openPortraitRoom(const std::vector<RVRoomConfig>& rooms, int index) override {
        QStringList ids;
        for (const RVRoomConfig& room : rooms)
            ids.append(room.ID);
        entries.push_back({true, ids, index});
    }
    void openNicknamePage(std::function<void(const QString&)>) override {}
    void showURL(const QString&, const QString&) override {}
    bool jumpToURL(const QString&, const QString&) override { return false; }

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
        router = &rooms_->provide<Router, RecordingRouter>();
    }

    void TearDown() override { rooms_.reset(); }

    RecordingRouter::Entry last() const {
        return router->entries.empty() ? RecordingRouter::Entry{} : router->entries.back();
    }

    RecordingRouter* router = nullptr;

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

}  // namespace
}  // namespace rovane
