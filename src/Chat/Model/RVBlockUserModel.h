#pragma once

#include "Records/Json.h"

namespace rovane {

/// A mute in the room's mute list.
struct RVBlockUserModel {
    QString roomId;
    QString blockUid;
    QString blockName;
    /// The line that was muted.
    QString msg;
    QString ip;
    /// 1 for today, 2 for ever.
    qint64 type = 0;
    QString operateName;
    QString createTime;

    static RVBlockUserModel fromJson(const Json& json);
    bool operator==(const RVBlockUserModel&) const = default;
};

}  // namespace rovane
