#include "App/State/RVGlobalObject.h"
#include "Home/Model/Channel.h"
#include "Home/Model/RVBannerModel.h"
#include "Home/Model/RVHomeModel.h"
#include "Home/Model/RVReverseProgramModel.h"
#include "Platform/CalendarKit.h"
#include "Platform/Desktop/DesktopCalendar.h"
#include "Subscribe/Model/BlackRoomTool.h"
#include "Support/AppTest.h"

namespace rovane {
namespace {

std::vector<Channel> channelsNamed(const QStringList& names, int locked = 0) {
    std::vector<Channel> channels;
    for (int index = 0; const QString& name : names) {
        channels.push_back({.ID = QString::number(index), .name = name, .locked = index < locked});
        ++index;
    }
    return channels;
}

TEST(ChannelListsTest, TheChosenChannelFollowsMovesAndRemovals) {
    struct Case {
        int from, to, expected;
    };
    for (const auto [from, to, expected] : {Case{2, 5, 2}, Case{5, 2, 4}, Case{3, 6, 6}, Case{3, 3, 3}}) {
        ChannelLists lists{.top = channelsNamed({"a", "b", "c", "d", "e", "f", "g"}), .selectedIndex = 3};
        const Channel moved = lists.top[from];
        lists.move(from, to);
        EXPECT_EQ(lists.selectedIndex, expected) << from << " to " << to;
        EXPECT_EQ(lists.top[to], moved);
    }

    ChannelLists lists{.top = channelsNamed({"推荐", "全部", "a", "b", "c"}, 2), .selectedIndex = 3};
    EXPECT_FALSE(lists.remove(1));
    EXPECT_TRUE(lists.remove(4));
    EXPECT_EQ(lists.selectedIndex, 3);
    EXPECT_TRUE(lists.remove(2));
    EXPECT_EQ(lists.selectedIndex, 2);
    EXPECT_TRUE(lists.remove(2));
    EXPECT_EQ(lists.selectedIndex, 0);
    EXPECT_EQ(getNameWithObjects(lists.bottom), (QStringList{"b", "a", "c"}));
    EXPECT_TRUE(lists.add(1));
    EXPECT_EQ(getNameWithObjects(lists.top), (QStringList{"推荐", "全部", "a"}));
}

TEST(ChannelListsTest, TheServersGamesReplaceTheUnlockedChannels) {
    const std::vector<Channel> top{{"-1", "", "推荐", true}, {"6", "old", "旧名"}, {"10", "", "不再有"}};
    const std::vector<Channel> server{
        {"21", "", "荒岛求生"}, {"6", "new", "峡谷之巅"}, {"45", "", "方块世界"}};
    const ChannelLists merged = mergeWithServer(top, server);
    EXPECT_EQ(getNameWithObjects(merged.top), (QStringList{"推荐", "峡谷之巅"}));
    EXPECT_EQ(merged.top[1].appIcon, "new");
    EXPECT_EQ(getNameWithObjects(merged.bottom), (QStringList{"荒岛求生", "方块世界"}));

    const ChannelLists empty = mergeWithServer(top, {});
    EXPECT_EQ(getNameWithObjects(empty.top), QStringList{"推荐"});
    EXPECT_TRUE(empty.bottom.empty());
}

QJsonArray roomsJson(int count, int firstId = 1) {
    QJsonArray rooms;
    for (int id = firstId; id < firstId + count; ++id)
        rooms.append(QJsonObject{{"id", QString::number(id)}, {"uid", QString::number(1000 + id)}});
    return rooms;
}

RVBaiBianSectionModel sectionWith(SectionKind kind, int rooms) {
    RVBaiBianSectionModel section;
    section.lists = listOf<RVRoomItem>(roomsJson(rooms));
    section.localShowType = kind;
    return section;
}

TEST(SectionsTest, TheAnchorsPageShowsEvenSectionsOfAtMostFourRooms) {
    const std::vector<RVBaiBianSectionModel> sorted = sortData({
        sectionWith(SectionKind::AllAnchors, 0),
        sectionWith(SectionKind::Area, 1),
        sectionWith(SectionKind::Area, 3),
        sectionWith(SectionKind::MobileArea, 4),
        sectionWith(SectionKind::HotRooms, 5),
    });
    ASSERT_EQ(sorted.size(), 4U);
    EXPECT_EQ(sorted[0].localShowType, SectionKind::Recommended);
    EXPECT_EQ(sorted[0].lists.size(), 5U);
    EXPECT_TRUE(sorted[0].lists[0].ID.isEmpty());
    EXPECT_EQ(sorted[1].localShowType, SectionKind::HotRooms);
    EXPECT_EQ(sorted[1].lists.size(), 4U);
    EXPECT_EQ(sorted[2].lists.size(), 2U);
    EXPECT_EQ(sorted[3].localShowType, SectionKind::AllAnchors);
    EXPECT_TRUE(sorted[3].lists.empty());
}

TEST(SectionsTest, OnlyANonEmptyArrayHoldsIds) {
    EXPECT_EQ(idsOf(R"(["116","301"])"), (QStringList{"116", "301"}));
    EXPECT_EQ(idsOf("[116]"), QStringList{"116"});
    for (const char* none : {"", "null", "[]", "116", "{\"a\":1}", "[\"\"]"})
        EXPECT_EQ(idsOf(none), std::nullopt) << none;
}

TEST(BannersTest, BannersWithoutAPictureGoAndEmptyTitlesStay) {
    const QJsonArray reply{
        QJsonObject{{"title", "一"}, {"bpic", "http://x/1.jpg"}},
        QJsonObject{{"title", "无图"}, {"url", "http://x"}},
        QJsonObject{{"spic", "http://x/3.jpg"}, {"roomId", "3"}},
        QJsonObject{{"title", "四"}, {"spic", "http://x/4s.jpg"}, {"bpic", "http://x/4.jpg"}},
    };
    const std::vector<RVBannerModel> banners = bannersOf(reply);
    ASSERT_EQ(banners.size(), 3U);
    EXPECT_EQ(banners[1].title, "");
    EXPECT_EQ(banners[1].roomId, "3");
    EXPECT_EQ(banners[2].picture(), "http://x/4.jpg");
}

TEST(ProgrammeTest, TheStartIsToldByDayAndTheCountNeverGoesBelowZero) {
    const QDateTime now = QDateTime::fromString("2026-06-15T12:00:00+08:00", Qt::ISODate);
    const auto startingAt = [](const QString& time) {
        return RVReverseProgramModel{
            .id = "7",
            .startTime = QString::number(QDateTime::fromString(time, Qt::ISODate).toSecsSinceEpoch())};
    };
    EXPECT_EQ(startingAt("2026-06-15T20:30:00+08:00").startText(now), "今天 20:30");
    EXPECT_EQ(startingAt("2026-06-16T09:05:00+08:00").startText(now), "06-16 09:05");
    EXPECT_EQ(startingAt("2027-01-02T20:30:00+08:00").startText(now), "2027-01-02 20:30");

    const RVReverseProgramModel atNoon = startingAt("2026-06-15T12:00:00+08:00");
    EXPECT_EQ(stateOf(atNoon, now, {}), ProgramState::Reservable);
    EXPECT_EQ(stateOf(atNoon, now, {"7"}), ProgramState::Reserved);
    EXPECT_EQ(stateOf(atNoon, now.addSecs(1), {"7"}), ProgramState::Started);

    EXPECT_EQ(countAfter("", true), 1);
    EXPECT_EQ(countAfter("0", false), 0);
    EXPECT_EQ(countAfter("15", true), 16);
}

using BlacklistTest = AppTest;

TEST_F(BlacklistTest, SectionsLeaveOutBlacklistedRoomsUnlessUnderReview) {
    launch();
    BlackRoomTool::addRoomConfig({.ID = "1"});
    BlackRoomTool::addRoomConfig({.ID = "2"});
    const QJsonArray reply{QJsonObject{{"title", "a"}, {"lists", roomsJson(2)}},
                           QJsonObject{{"title", "b"}, {"lists", roomsJson(3)}}};
    std::vector<RVBaiBianSectionModel> sections = sectionsOf(reply);
    ASSERT_EQ(sections.size(), 2U);
    EXPECT_TRUE(sections[0].lists.empty());
    ASSERT_EQ(sections[1].lists.size(), 1U);
    EXPECT_EQ(sections[1].lists[0].ID, "3");

    RVGlobalObject::shared().setIsReviewed(true);
    sections = sectionsOf(reply);
    EXPECT_EQ(sections[0].lists.size(), 2U);
}

class ReservationTest : public AppTest {
protected:
    void SetUp() override {
        launch();
        calendar().setAccess(true);
    }

    static DesktopCalendar& calendar() { return dynamic_cast<DesktopCalendar&>(CalendarKit::shared()); }

    /// The message of the end that was called, with "+" for success and "-" for failure.
    QString reserve(const RVReverseProgramModel& program) {
        QString outcome = "none";
        RVProgramReverseManager::writeToCaladar(
            program, &owner, [&](const QString& message) { outcome = "+" + message; },
            [&](const QString& message) { outcome = "-" + message; });
        settle();
        return outcome;
    }

    QString cancel(const RVReverseProgramModel& program) {
        QString outcome = "none";
        RVProgramReverseManager::deleteEvent(
            program, &owner, [&](const QString& message) { outcome = "+" + message; },
            [&](const QString& message) { outcome = "-" + message; });
        settle();
        return outcome;
    }

    std::vector<CalendarEvent> events() const {
        return calendar().eventsBetween(program.start(), program.end());
    }

    QObject owner;
    const RVReverseProgramModel program{.id = "2",
                                        .title = "星秀周末音乐会",
                                        .startTime = QString::number(Clock::now().toSecsSinceEpoch() + 3600),
                                        .endTime = QString::number(Clock::now().toSecsSinceEpoch() + 7200)};
};

TEST_F(ReservationTest, AReservationIsAnEventWithAnAlarmAndAStoredId) {
    EXPECT_EQ(reserve(program), "+预订成功，节目开始通知您");
    ASSERT_EQ(events().size(), 1U);
    EXPECT_EQ(events()[0].title, "您预订的《星秀周末音乐会》即将开始，快打开洛凡直播观看吧");
    EXPECT_EQ(events()[0].alarmOffsets, std::vector<int>{-300});
    EXPECT_EQ(RVProgramReverseManager::localReverseArray(), QStringList{"2"});
    EXPECT_EQ(server.requests("public/program/subscribe").size(), 1U);

    // Reserved already: the caller still hears of it, and nothing more happens.
    EXPECT_EQ(reserve(program), "+预订成功，节目开始通知您");
    EXPECT_EQ(events().size(), 1U);
    EXPECT_EQ(server.requests("public/program/subscribe").size(), 1U);

    EXPECT_EQ(cancel(program), "+已取消预订");
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(RVProgramReverseManager::localReverseArray().isEmpty());
}

TEST_F(ReservationTest, AnEventThatIsThereAlreadyIsRememberedAndNotAddedAgain) {
    EXPECT_EQ(reserve(program), "+预订成功，节目开始通知您");
    RVProgramReverseManager::saveReverseArray({});
    EXPECT_EQ(reserve(program), "+预订成功，节目开始通知您");
    EXPECT_EQ(events().size(), 1U);
    EXPECT_EQ(RVProgramReverseManager::localReverseArray(), QStringList{"2"});
    EXPECT_EQ(server.requests("public/program/subscribe").size(), 1U);

    // Deleted by hand in the calendar: cancelling still forgets it.
    calendar().remove(events()[0].identifier);
    EXPECT_EQ(cancel(program), "+已取消预订");
    EXPECT_TRUE(RVProgramReverseManager::localReverseArray().isEmpty());
}

TEST_F(ReservationTest, FailuresSayWhyAndChangeNothing) {
    RVReverseProgramModel backwards = program;
    std::swap(backwards.startTime, backwards.endTime);
    EXPECT_EQ(reserve(backwards), "-预订失败");
    EXPECT_TRUE(RVProgramReverseManager::localReverseArray().isEmpty());

    calendar().setAccess(false);
    EXPECT_EQ(reserve(program), "-访问失败");
    EXPECT_TRUE(shows("暂时无法打开日历"));
    tap("取消");
    EXPECT_EQ(cancel(program), "-访问失败");
    EXPECT_TRUE(RVProgramReverseManager::localReverseArray().isEmpty());
    EXPECT_TRUE(openedAddresses.isEmpty());
}

}  // namespace
}  // namespace rovane
