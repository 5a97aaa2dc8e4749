#pragma once

#include "Records/RVCdnsConfig.h"
#include "Records/Text.h"

namespace rovane {

inline constexpr auto kEntertainmentGameId = "65";

enum class LiveStatus { Warned = -1, Away = 0, Live = 4 };

/// What a list, a banner, a link or a push hands over to open a room.
struct RVRoomConfig {
    QString ID;
    QString title;
    QString spic;
    int gender = 0;
    LiveStatus status = LiveStatus::Away;
    /// Base64 of JSON: see `preloadCdn`.
    QString line;
    QString videoId;
    /// Whether the room is broadcast upright, from a phone.
    bool verscr = false;

    static RVRoomConfig fromJson(const Json& json);
    QJsonObject toJson() const;

    std::optional<RVPreloadCdn> preloadCdn() const;
};

/// A room as the lists show it.
struct RVRoomItem : RVRoomConfig {
    QString roomId;
    /// The anchor's user id.
    QString uid;
    QString nickname;
    QString avatar;
    QString gameId;
    QString gameName;
    QString bpic;
    QString online;
    QString follows;
    int highlight = 0;
    QString location;

    static RVRoomItem fromJson(const Json& json);

    bool isFun() const { return gameId == kEntertainmentGameId; }
    QString getPlayRoomID() const { return roomId.isEmpty() ? ID : roomId; }
    /// Whether both are rooms of the same anchor. An item without an anchor equals no other.
    bool operator==(const RVRoomItem& other) const {
        return this == &other || (!uid.isEmpty() && uid == other.uid);
    }
};

/// Equal items are rooms of one anchor, so the anchor decides the hash.
inline size_t qHash(const RVRoomItem& item, size_t seed = 0) {
    return qHash(item.uid, seed);
}

}  // namespace rovane
