#pragma once

#include "Records/Json.h"

namespace rovane {

/// One viewer in a room's fans ranking.
struct RVDyListModel {
    QString uid;
    QString nickname;
    QString avatar;
    /// What the viewer gave the anchor, in platform coins.
    qint64 score = 0;
    int level = 0;

    static RVDyListModel fromJson(const Json& json);
};

}  // namespace rovane
