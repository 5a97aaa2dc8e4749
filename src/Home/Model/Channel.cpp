#include "Home/Model/Channel.h"

#include "App/State/RVSettings.h"
#include "Platform/Basics.h"

namespace rovane {
namespace {

constexpr auto kTopRow = "top_gamelist";
constexpr auto kBottomRow = "bottom_gamelist";
constexpr auto kTopVersion = "1.0";
/// Each list is kept under its row's id, and within the record under the same name.
const DeviceSetting<QJsonObject> kTopList{kTopRow};
const DeviceSetting<QJsonObject> kBottomList{kBottomRow};

bool isValidRow(const std::vector<Channel>& list, int row) {
    return row >= 0 && row < countOf(list);
}

}  // namespace

Channel Channel::fromJson(const Json& json) {
    return {
        .ID = json["id"].safeString(),
        .appIcon = json["appIcon"].safeString(),
        .name = json["name"].safeString(),
        .locked = json["locked"].safeBool(),
    };
}

QJsonObject Channel::toJson() const {
    return {{"id", ID}, {"appIcon", appIcon}, {"name", name}, {"locked", locked ? 1 : 0}};
}

QStringList getNameWithObjects(const std::vector<Channel>& channels) {
    QStringList names;
    for (const Channel& channel : channels)
        names.append(channel.name);
    return names;
}

void ChannelLists::move(int from, int to) {
    if (!isValidRow(top, from) || !isValidRow(top, to))
        return;
    const int step = from < to ? 1 : -1;
    for (int row = from; row != to; row += step)
        std::swap(top[row], top[row + step]);
    if (selectedIndex == from)
        selectedIndex = to;
    else if (from < to && selectedIndex > from && selectedIndex <= to)
        --selectedIndex;
    else if (from > to && selectedIndex >= to && selectedIndex < from)
        ++selectedIndex;
}

bool ChannelLists::remove(int row) {
    if (!isValidRow(top, row) || top[row].locked)
        return false;
    if (row == selectedIndex)
        selectedIndex = 0;
    else if (row < selectedIndex)
        --selectedIndex;
    bottom.insert(bottom.begin(), top[row]);
    top.erase(top.begin() + row);
    return true;
}

bool ChannelLists::add(int row) {
    if (!isValidRow(bottom, row))
        return false;
    top.push_back(bottom[row]);
    bottom.erase(bottom.begin() + row);
    return true;
}

ChannelLists mergeWithServer(const std::vector<Channel>& top, const std::vector<Channel>& server) {
    ChannelLists merged;
    for (const Channel& channel : top) {
        if (channel.locked) {
            merged.top.push_back(channel);
            continue;
        }
        std::ranges::copy_if(server, std::back_inserter(merged.top),
                             [&](const Channel& game) { return game.ID == channel.ID; });
    }
    std::ranges::copy_if(server, std::back_inserter(merged.bottom), [&](const Channel& game) {
        return std::ranges::find(top, game.ID, &Channel::ID) == top.end();
    });
    return merged;
}

namespace ChannelTool {

void saveData(const std::vector<Channel>& channels, bool isTop) {
    QJsonArray list;
    for (const Channel& channel : channels)
        list.append(channel.toJson());
    const QString row = isTop ? kTopRow : kBottomRow;
    QJsonObject record{{row, list}};
    if (isTop)
        record["version"] = kTopVersion;
    RVSettings::shared().setValue(isTop ? kTopList : kBottomList, record);
}

std::optional<std::vector<Channel>> getDataForTop(bool isTop) {
    const QString row = isTop ? kTopRow : kBottomRow;
    const Json record = RVSettings::shared().value(isTop ? kTopList : kBottomList);
    if (record.safeDict().isEmpty() || (isTop && record["version"].safeString() != kTopVersion))
        return std::nullopt;
    return listOf<Channel>(record[row]);
}

std::vector<Channel> getLocalData() {
    return {
        {"-1", "icon_channel_rec", "推荐", true},   {"-2", "icon_channel_all", "全部直播", true},
        {"6", "icon_channel_lol", "英雄联盟"},      {"13", "icon_channel_sgs", "三国杀"},
        {"10", "icon_channel_dota2", "DOTA2"},      {"9", "icon_channel_lscs", "炉石传说"},
        {"82", "icon_channel_swxf", "守望先锋"},    {"49", "icon_channel_djyx", "单机游戏"},
        {"67", "icon_channel_sjyx", "射击游戏"},    {"28", "icon_channel_mobgame", "手机游戏"},
        {"22", "icon_channel_dxcys", "地下城勇士"},
    };
}

}  // namespace ChannelTool
}  // namespace rovane
