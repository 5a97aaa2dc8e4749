#pragma once

#include "Network/Callbacks.h"
#include "Records/RVRoomConfig.h"

namespace rovane {

/// A room that the signed-in viewer watched, as the server remembers it.
struct WatchHistory : RVRoomConfig {
    /// Begins with the watch time in seconds, up to the first "-".
    QString recordId;
    double watchTime = 0;
    QString gameId;
    QString nickname;
    /// Marked for deletion on the history page.
    bool checked = false;

    static WatchHistory fromJson(const Json& json);
    /// Also sets `watchTime`, unless the id is empty.
    void setRecordId(const QString& id);
};

enum class WatchHistoryAge { Today = 0, Week = 1, Earlier = 2 };

struct WatchHistorySection {
    WatchHistoryAge type = WatchHistoryAge::Today;
    std::vector<WatchHistory> data;

    QString title() const;
};

/// The one writer of the title that the signed-in user watched last.
class LastWatched {
public:
    static void setTitle(const QString& title);
};

/// Reads the watch records of the signed-in user.
namespace WatchHistoryTool {

using Records = std::function<void(std::vector<WatchHistory> records)>;
using Sections = std::function<void(std::vector<WatchHistorySection> sections)>;

/// In no particular order. With `useCache` a stored reply may come first.
void request(bool useCache, Records success, const Callbacks& ends);
/// In day sections, each newest first; sections without records are left out.
void requestHistory(bool useCache, Sections success, const Callbacks& ends);
/// Newest first.
void requestMine(bool useCache, Records success, const Callbacks& ends);
std::vector<WatchHistorySection> sortData(std::vector<WatchHistory> records);

}  // namespace WatchHistoryTool
}  // namespace rovane
