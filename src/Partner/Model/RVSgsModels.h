#pragma once

#include "Records/Json.h"

#include <optional>
#include <utility>
#include <vector>

namespace rovane {

/// One task of the treasure hunt. The count setters clamp the count to the task's goal and move its state
/// forward once the goal is reached; nothing moves a state back.
struct RVSgsTarget {
    enum TargetType { Open = 0, Reached = 1, Claimed = 2 };

    static constexpr qint64 kChatGoal = 5;
    static constexpr qint64 kGoldGoal = 2;
    static constexpr qint64 kCoinGoal = 1;
    /// The watch task has two steps, of 30 and of 60 minutes, and is reached at the second.
    static constexpr qint64 kWatchSteps = 2;
    static constexpr qint64 kWatchGoalSeconds = 3600;

    qint64 preReward = 0;
    /// The clues already claimed for this task.
    qint64 actReward = 0;
    qint64 chatCounts = 0;
    qint64 watchedSeconds = 0;
    qint64 coinCounts = 0;
    qint64 goldCounts = 0;
    int targetType = Open;
    qint64 forwardTotal = 0;

    void setChatCounts(qint64 count);
    void setGoldCounts(qint64 count);
    void setCoinCounts(qint64 count);
    void setWatchedSeconds(qint64 seconds);

    /// The keys of the reply fill the fields through the setters, in the order of the fields; a key that
    /// the reply lacks leaves its field as it was.
    static RVSgsTarget fromJson(const Json& json);

private:
    void reach(bool reached, qint64 goal);
};

/// The game account that the viewer bound for the treasure hunt.
struct RVSgsBindInfo {
    QString uid;
    /// The game server's mark.
    QString aid;
    QString account;
    static RVSgsBindInfo fromJson(const Json& json);
};

/// The viewer's treasure hunt, as the platform last told it.
struct RVSgsOptModel {
    bool isBind = false;
    qint64 curNum = 0;
    qint64 monthNum = 0;
    /// Watch steps reached: 0, 1 (30 minutes) or 2 (60 minutes).
    qint64 timeLevel = 0;
    std::optional<RVSgsTarget> gold;
    std::optional<RVSgsTarget> coin;
    std::optional<RVSgsTarget> chat;
    std::optional<RVSgsTarget> watch;
    std::optional<RVSgsBindInfo> bindInfo;

    /// At the second step the watch task is reached.
    void setTimeLevel(qint64 level);
    static RVSgsOptModel fromJson(const Json& json);
};

/// A prize that clues buy.
struct RVSgsRewardModel {
    /// Sent as the exchange's "type".
    QString key;
    QString name;
    qint64 price = 0;
    /// Above `kRegularCount` the prize is always on offer; otherwise only in the evening.
    qint64 count = 0;
    QString img;

    static constexpr qint64 kRegularCount = 99999;
    static RVSgsRewardModel fromJson(const Json& json);
};

using RVSgsRewards = std::vector<RVSgsRewardModel>;

/// The prizes of the list page's `data`, in its order: those always on offer, then those of the evening.
std::pair<RVSgsRewards, RVSgsRewards> splitRewards(const Json& data);

}  // namespace rovane
