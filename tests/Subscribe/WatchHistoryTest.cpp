#include "Subscribe/Model/WatchHistory.h"
#include "Support/AppTest.h"

namespace rovane {
namespace {

using WatchHistoryTest = AppTest;

WatchHistory watchedAt(const QDateTime& time, const QString& title = {}) {
    WatchHistory record;
    record.title = title;
    record.setRecordId(QString("%1-1").arg(time.toSecsSinceEpoch()));
    return record;
}

TEST_F(WatchHistoryTest, TheWatchTimeIsTheRecordIdsLeadingNumber) {
    const struct {
        QString recordId;
        double watchTime;
    } cases[]{{"1500000000-7", 1'500'000'000}, {"abc", 0}, {" 42x-1", 42}, {"", 99}};
    for (const auto& [recordId, watchTime] : cases) {
        WatchHistory record;
        record.watchTime = 99;
        record.setRecordId(recordId);
        EXPECT_EQ(record.watchTime, watchTime) << recordId;
    }
}

TEST_F(WatchHistoryTest, RecordsFallIntoTodayTheWeekOrEarlierByCalendarDay) {
    const QDateTime now = Clock::now();
    const QDateTime midnight = now.date().startOfDay();
    const auto sections = WatchHistoryTool::sortData({
        watchedAt(midnight.addSecs(-60), "昨晚"),
        watchedAt(midnight.addSecs(60), "今晨"),
        watchedAt(now.addDays(-7), "七天前"),
        watchedAt(now.addDays(-8), "八天前"),
        watchedAt(now.addDays(1), "明天"),
        watchedAt(now.addSecs(-60), "刚才"),
    });
    std::vector<std::pair<QString, QStringList>> shown;
    for (const WatchHistorySection& section : sections) {
        QStringList titles;
        for (const WatchHistory& record : section.data)
            titles << record.title;
        shown.emplace_back(section.title(), titles);
    }
    EXPECT_EQ(shown, (std::vector<std::pair<QString, QStringList>>{
                         {"今天", {"刚才", "今晨"}},
                         {"一周内", {"明天", "昨晚", "七天前"}},
                         {"更早", {"八天前"}},
                     }));
    EXPECT_TRUE(WatchHistoryTool::sortData({}).empty());
    EXPECT_EQ(WatchHistoryTool::sortData({watchedAt(now)}).front().title(), "今天");
}

TEST_F(WatchHistoryTest, TheMeTabGetsTheRecordsNewestFirstAndACachedReplyComesFirst) {
    launch();
    signIn();
    Lifetime owner;
    QStringList titles;
    const auto request = [&](bool useCache) {
        titles.clear();
        WatchHistoryTool::requestMine(useCache,
                                      [&](std::vector<WatchHistory> records) {
                                          titles << QString::number(records.size());
                                          if (!records.empty())
                                              titles << records.front().ID;
                                      },
                                      {.owner = &owner});
        drain();
    };
    request(false);
    EXPECT_EQ(titles, (QStringList{"4", "108"}));
    request(true);
    request(true);
    EXPECT_EQ(titles, (QStringList{"4", "108", "4", "108"}));
}

}  // namespace
}  // namespace rovane
