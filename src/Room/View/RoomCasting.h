#pragma once

#include "Platform/CastingKit.h"

#include <QObject>

namespace rovane {

class RoomPlayback;
class VideoPlayer;

/// Casts the room's stream to a TV. Once the TV plays the live picture the phone stops showing it and
/// keeps the chat, until the viewer goes back to the live picture.
class RoomCasting : public QObject {
    Q_OBJECT

public:
    RoomCasting(VideoPlayer& player, RoomPlayback& playback);

    void castLink();

signals:
    /// The TV shows the stream now, so the room only needs its chat.
    void chatModeWanted();

private:
    void tvPlayStateChanged(CastLink::PlayState state);

    VideoPlayer& player_;
    RoomPlayback& playback_;
    CastLink link_;
};

}  // namespace rovane
