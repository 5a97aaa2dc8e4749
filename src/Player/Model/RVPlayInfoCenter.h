#pragma once

#include <QSize>
#include <QString>

namespace rovane {

/// What the player knows of its stream, for the diagnostics.
struct RVPlayerInfo {
    QString videoCodec;
    QString audioCodec;
    QSize size;
    bool hardwareDecoding = false;
    QString remoteAddress;
    int framesShown = 0;
    int framesDropped = 0;
};

struct RVPlayRoomInfo {
    QString roomId;
    QString title;
    QString nickname;
};

struct RVPlayLineInfo {
    QString lineName;
    QString qualityName;
    QString cdn;
    QString address;
};

/// The diagnostics text of a play: the room, the player's quality data and the line.
class RVPlayInfoCenter {
public:
    RVPlayInfoCenter(RVPlayRoomInfo room, RVPlayerInfo player, RVPlayLineInfo line);

    QString content() const;

private:
    RVPlayRoomInfo room_;
    RVPlayerInfo player_;
    RVPlayLineInfo line_;
};

}  // namespace rovane
