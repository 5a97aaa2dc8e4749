#pragma once

#include "Chat/Model/RVNotiModel.h"
#include "Room/View/RoomChatReceiver.h"

namespace rovane {

class MPBarrageRender;
class RVBarrageView;
class RoomPlayback;
class VideoPlayer;
struct RVChatMessage;

/// The chat of a game room, which the room session joins and leaves: it lists what is said, flies it over
/// the video in landscape, and passes on what concerns the play and the gifts.
class RoomChat : public RoomChatReceiver {
    Q_OBJECT

public:
    RoomChat(RVBarrageView& list, VideoPlayer& player, RoomPlayback& playback);
    ~RoomChat() override;

    /// A line of the viewer's, in a colour of the colour barrage; guests and viewers without a bound
    /// phone are asked to change that first.
    void sendBarrageMessage(const QString& text, int colourIndex = 0);
    /// The lines that fly over the landscape video.
    MPBarrageRender* flying() const;
    /// Lines fly in landscape only, over a live stream, unless the viewer switched them off.
    void turned(bool landscape);

signals:
    /// For the strip over the landscape video.
    void noticeArrived(const RVNotiModel& notice);
    /// The viewer typed the code that opens the play's diagnostics.
    void liveInfoWanted();

private:
    void subscribeRoom(QObject* listening) override;
    void didLoginBarrageServer(const QJsonObject& answer);
    void didRecivedBarrage(const RVChatMessage& line);
    void didRecieveSafePayMsg();
    void fly(const RVChatMessage& line);
    /// Notices and flying lines show in landscape over a live stream only.
    bool showsOverLandscapeLive() const;

    VideoPlayer& player_;
    RoomPlayback& playback_;
    /// Chat lines since the room opened, for the benchmarks.
    qint64 linesHeard_ = 0;
};

}  // namespace rovane
