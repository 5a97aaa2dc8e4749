#pragma once

#include "Records/Json.h"

#include <QColor>

namespace rovane {

/// One guard of a room, as the room's guard list shows it.
struct RVGuardModel {
    QString avatar;
    QString nickname;
    int level = 0;

    /// The ring around the avatar: only the four highest levels have one.
    QColor bordColor() const {
        switch (level) {
        case 4:
            return {241, 75, 234};
        case 5:
            return {255, 200, 52};
        case 6:
            return {255, 165, 77};
        case 7:
            return {255, 84, 46};
        default:
            return Qt::transparent;
        }
    }

    static RVGuardModel fromJson(const Json& json) {
        return {
            .avatar = json["avatar"].safeString(),
            .nickname = json["nickname"].safeString(),
            .level = json["level"].safeInt(),
        };
    }
};

}  // namespace rovane
