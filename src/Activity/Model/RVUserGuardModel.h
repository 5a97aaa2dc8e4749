#pragma once

#include "Records/Json.h"

namespace rovane {

/// The signed-in user's guard of one room.
struct RVUserGuardModel {
    QString ID;
    QString uid;
    QString roomid;
    QString anchorname;
    /// From 1 to 7; 0 is no guard.
    int level = 0;
    qint64 createtime = 0;
    qint64 endtime = 0;
    /// In seconds.
    qint64 remaintime = 0;
    QString guardCost;

    bool isHeld() const { return remaintime > 0; }
    /// A guard that has run out has no level, whatever the reply says.
    RVUserGuardModel withoutExpiredLevel() const {
        RVUserGuardModel record = *this;
        if (!isHeld())
            record.level = 0;
        return record;
    }

    static RVUserGuardModel fromJson(const Json& json) {
        return {
            .ID = json["id"].safeString(),
            .uid = json["uid"].safeString(),
            .roomid = json["roomid"].safeString(),
            .anchorname = json["anchorname"].safeString(),
            .level = json["level"].safeInt(),
            .createtime = json["createtime"].safeInteger(),
            .endtime = json["endtime"].safeInteger(),
            .remaintime = json["remaintime"].safeInteger(),
            .guardCost = json["guardCost"].safeString(),
        };
    }
};

}  // namespace rovane
