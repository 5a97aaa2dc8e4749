#pragma once

#include "Records/Json.h"

#include <optional>

namespace rovane {

struct RVRoomInfo;

/// What using a prop does.
enum class PropType { Gift = 1, Package = 2, RenameCard = 3, Currency = 7, ExpCard = 8, Fragment = 9 };

/// One holding of the signed-in user.
struct RVUserProp {
    /// The holding's own id, which every use sends as "pid".
    QString ID;
    /// The configuration it is of.
    QString pid;
    qint64 count = 0;
    QString beginTime;
    /// Below 1, or empty, is for ever.
    QString endTime;
    /// 1 when several can be used at once.
    qint64 multiUse = 0;
    /// 4 or more only works on the platform's site.
    qint64 propType = 0;

    static RVUserProp fromJson(const Json& json);
    bool isPermanent() const { return endTime.toLongLong() < 1; }
};

/// Where a prop may be used.
struct RVPropAvailableRoom {
    QString all;
    QStringList gameIds;
    QStringList roomIds;
};

/// A kind of prop, as the platform configures it.
struct RVProp {
    QString ID;
    /// Fragments that make one composed item.
    qint64 combNum = 0;
    QString name;
    qint64 type = 0;
    QString largeImg;
    QString smallImg;
    QString commonLevel;
    /// The lowest site tier that may use it.
    QString vipLevel;
    /// Gold that opening a pack costs.
    qint64 useCharge = 0;
    QString txt;
    RVPropAvailableRoom room;
    bool available = false;
    /// The holding paired with it by the backpack.
    std::optional<RVUserProp> lightProp;

    static RVProp fromJson(const Json& json);
    /// Whether the signed-in user, at `tier`, may use it in the room.
    bool canUseIn(const RVRoomInfo& room, int tier) const;
};

}  // namespace rovane
