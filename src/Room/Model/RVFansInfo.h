#pragma once

#include "Records/Json.h"

namespace rovane {

/// One fan of a room's ranking.
struct RVFansInfo {
    QString uid;
    /// The fan's intimacy with the room, a decimal number.
    QString score;
    QString nickname;
    int gender = 0;
    /// The fan's fans level in the room, an integer as text.
    QString level;

    static RVFansInfo fromJson(const Json& json) {
        return {.uid = json["uid"].safeString(),
                .score = json["score"].safeString(),
                .nickname = json["nickname"].safeString(),
                .gender = json["gender"].safeInt(),
                .level = json["level"].safeString()};
    }
};

}  // namespace rovane
