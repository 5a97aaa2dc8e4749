#pragma once

#include "Records/Json.h"

namespace rovane {

/// One place of a leaderboard: an anchor by what they were given, or a viewer by what they gave.
struct RVRankModel {
    QString uid;
    QString nickname;
    QString avatar;
    /// Empty for a viewer.
    QString roomId;
    /// What the anchor broadcasts, or the viewer's title.
    QString detail;
    qint64 score = 0;

    static RVRankModel fromJson(const Json& json);
};

/// The leaderboards file: the anchors and the spenders of the week, best first.
struct RVLeaderboards {
    std::vector<RVRankModel> anchors;
    std::vector<RVRankModel> spenders;

    static RVLeaderboards fromJson(const Json& json);
};

}  // namespace rovane
