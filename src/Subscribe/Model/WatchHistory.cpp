#include "Subscribe/Model/WatchHistory.h"

#include "Account/Model/UserTool.h"
#include "App/State/RVSession.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Formats.h"

namespace rovane {
namespace {

constexpr int kDaysInAWeek = 7;

void sortNewestFirst(std::vector<WatchHistory>& records) {
    std::ranges::stable_sort(records, std::greater{}, &WatchHistory::watchTime);
}

WatchHistoryAge ageOf(const WatchHistory& record) {
    const QDateTime watched = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(record.watchTime));
    // A record from a clock ahead of ours counts as many days back as it lies ahead.
    const qint64 days = std::abs(daysBetweenCurrentDateAndDate(watched));
    if (days == 0)
        return WatchHistoryAge::Today;
    return days <= kDaysInAWeek ? WatchHistoryAge::Week : WatchHistoryAge::Earlier;
}

}  // namespace

WatchHistory WatchHistory::fromJson(const Json& json) {
    WatchHistory record{RVRoomConfig::fromJson(json)};
    record.gameId = json["gameId"].safeString();
    record.nickname = json["nickname"].safeString();
    record.watchTime = json["watchTime"].safeFloat();
    record.setRecordId(json["recordId"].safeString());
    return record;
}

void WatchHistory::setRecordId(const QString& id) {
    recordId = id;
    if (!CommonFunc::isEmptyString(id))
        watchTime = static_cast<double>(integerValue(id.section('-', 0, 0)));
}

QString WatchHistorySection::title() const {
    switch (type) {
    case WatchHistoryAge::Today:
        return "今天";
    case WatchHistoryAge::Week:
        return "一周内";
    case WatchHistoryAge::Earlier:
        return "更早";
    }
    return {};
}

namespace WatchHistoryTool {

void request(bool useCache, Records success, const Callbacks& ends) {
    UserTool::getUserRecord(useCache, {
                                          .owner = ends.owner,
                                          .success =
                                              [success = std::move(success)](const Json& reply) {
                                                  std::vector<WatchHistory> records;
                                                  for (const QJsonValue& value : reply["data"].safeDict())
                                                      records.push_back(WatchHistory::fromJson(value));
                                                  success(std::move(records));
                                              },
                                          .error = ends.error,
                                          .failure = ends.failure,
                                      });
}

void requestHistory(bool useCache, Sections success, const Callbacks& ends) {
    request(
        useCache,
        [success = std::move(success)](std::vector<WatchHistory> records) {
            success(sortData(std::move(records)));
        },
        ends);
}

void requestMine(bool useCache, Records success, const Callbacks& ends) {
    request(
        useCache,
        [success = std::move(success)](std::vector<WatchHistory> records) {
            sortNewestFirst(records);
            success(std::move(records));
        },
        ends);
}

std::vector<WatchHistorySection> sortData(std::vector<WatchHistory> records) {
    std::vector<WatchHistorySection> sections{
        {WatchHistoryAge::Today}, {WatchHistoryAge::Week}, {WatchHistoryAge::Earlier}};
    for (WatchHistory& record : records)
        sections[static_cast<int>(ageOf(record))].data.push_back(std::move(record));
    for (WatchHistorySection& section : sections)
        sortNewestFirst(section.data);
    std::erase_if(sections, [](const WatchHistorySection& section) { return section.data.empty(); });
    return sections;
}

}  // namespace WatchHistoryTool

void LastWatched::setTitle(const QString& title) {
    RVSession::shared().updateUser([&title](RVUser& user) { user.lastWatchTitle = title; });
}

}  // namespace rovane
