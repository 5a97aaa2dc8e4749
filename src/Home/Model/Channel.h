#pragma once

#include "Records/Json.h"

namespace rovane {

inline constexpr auto kRecommendChannelId = "-1";
inline constexpr auto kAllLiveChannelId = "-2";

/// A page of the home tab: the recommendations, all live rooms, or the rooms of one game.
struct Channel {
    QString ID;
    /// A picture's address when it begins with "http", otherwise the name of one of ours.
    QString appIcon;
    QString name;
    /// Stays at the front: it cannot be dragged, dropped on or removed.
    bool locked = false;

    static Channel fromJson(const Json& json);
    QJsonObject toJson() const;
    bool operator==(const Channel&) const = default;
};

QStringList getNameWithObjects(const std::vector<Channel>& channels);

/// The person's channels, which the home tab shows, and the other games, which the editor offers.
struct ChannelLists {
    std::vector<Channel> top;
    std::vector<Channel> bottom;
    /// The channel of the page on show, in `top`. Edits keep it on the same channel.
    int selectedIndex = 0;

    /// Within `top`, by swaps of neighbours.
    void move(int from, int to);
    /// From `top` to the front of `bottom`; false for a locked channel or a row out of range.
    bool remove(int row);
    /// From `bottom` to the end of `top`.
    bool add(int row);
};

/// The server's games take the place of the person's unlocked channels of the same id; those it no longer
/// lists go, and the rest of its games are offered in `bottom`.
ChannelLists mergeWithServer(const std::vector<Channel>& top, const std::vector<Channel>& server);

/// Where the home tab keeps its two lists.
namespace ChannelTool {
void saveData(const std::vector<Channel>& channels, bool isTop);
/// Nothing when nothing is stored, or the top list was stored by another version.
std::optional<std::vector<Channel>> getDataForTop(bool isTop);
/// The lists of a first start.
std::vector<Channel> getLocalData();
}  // namespace ChannelTool

}  // namespace rovane
