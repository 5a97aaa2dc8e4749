#pragma once

#include "Records/RVRoomConfig.h"

namespace rovane {

/// What the room offers; 0 switches a feature off.
struct RVRoomPermission {
    int fans = 0;
    int guess = 0;
    int replay = 0;
    int shift = 0;
    int video = 0;
    int firework = 0;
};

struct RVAnchorLevel {
    int level = 0;
    /// The anchor's points, and those at which this level and the next begin.
    qint64 fight = 0;
    qint64 nowLevelStart = 0;
    qint64 nextLevelFight = 0;
    int name = 0;
};

struct RVAnchorAttr {
    RVAnchorLevel hots;
};

struct ChatServerAddress {
    QString ip;
    int port = 0;
    QString chatroomId;

    static ChatServerAddress fromJson(const Json& json);
};

/// The stream and chat configuration, decoded.
struct RVRoomFlashvars {
    std::optional<RVCdnsConfig> cdnsConfig;
    std::vector<ChatServerAddress> servers;
    QString hlsUrl;

    static RVRoomFlashvars fromJson(const Json& json);
};

/// A room's or a page's own share texts, which replace the built-in ones.
struct ShareData {
    QString title;
    QString content;
    QString image;
};

/// The open room, as the room-information reply describes it.
struct RVRoomInfo {
    QString ID;
    /// The anchor's user id.
    QString uid;
    QString nickname;
    QString avatar;
    int gender = 0;
    QString title;
    QString spic;
    LiveStatus status = LiveStatus::Away;
    QString gameId;
    QString gameName;
    QString url;
    /// The last part of the room's address on the site.
    QString code;
    QString online;
    QString follows;
    double liveTime = 0;
    QString roomNotice;
    QString rtmpUrl;
    QString videoId;
    QString line;
    bool verscr = false;
    QString fansTitle;
    RVRoomPermission permission;
    RVRoomFlashvars flashvars;
    RVAnchorAttr anchorAttr;
    ShareData share;

    static RVRoomInfo fromJson(const Json& json);
    /// Enough to start playing from the configuration's preload line, before the reply has come.
    static RVRoomInfo fromRoomConfig(const RVRoomConfig& config);
    RVRoomConfig toRoomConfig() const;

    /// Tells the system what is playing.
    void updateAppBackgroundAudioInfo() const;

private:
    /// The anchor's large avatar when it was downloaded already, else the application's icon.
    QImage nowPlayingArtwork() const;
};

}  // namespace rovane
