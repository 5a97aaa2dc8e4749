#pragma once

#include "Chat/Model/RVNotiModel.h"
#include "Network/Barrage/RVBarrageDelegate.h"

#include <QObject>

namespace rovane {

class MPBarrageRender;
class RVBarrageView;
class RoomPlayback;
class VideoPlayer;

/// The chat of a game room, which the room session joins and leaves: it lists what is said, flies it over
/// the video in landscape, and passes on what concerns the play and the gifts.
class RoomChat : public QObject, public RVBarrageDelegate {
    Q_OBJECT

public:
    RoomChat(RVBarrageView& list, VideoPlayer& player, RoomPlayback& playback);
    ~RoomChat() override;

    /// While the app is in the background the room hears nothing of its chat; the connection stays.
    void stopListening();
    void listen();
    /// A line of the viewer's, in a colour of the colour barrage; guests and viewers without a bound
    /// phone are asked to change that first.
    void sendBarrageMessage(const QString& text, int colourIndex = 0);
    /// The lines that fly over the landscape video.
    MPBarrageRender* flying() const;
    /// Lines fly in landscape only, over a live stream, unless the viewer switched them off.
    void turned(bool landscape);

    void didRecivedCntChange(qint64 viewers) override;
    void didLoginBarrageServer(const QJsonObject& answer) override;
    void didRecivedGift(const QJsonObject& command, const QString& text) override;
    void didRecivedBarrage(const QJsonObject& command, const RVChatMessage& line) override;
    void didRecivedWelcome(const QJsonObject& command, const QString& text) override;
    void didRecivedBlockUserNotify(const QJsonObject& command) override;
    void didRecivedLiveStatusChangedNotify(const QJsonObject& command) override;
    void didRecivedFirework(const QJsonObject& command) override;
    void didRecivedBarrageMessage(const QJsonObject& command, const QString& text, int kind) override;
    void didRecieveSafePayMsg(const QJsonObject& command) override;
    void didRecivedGoldUpCheck(const QJsonObject& command) override;
    void didRecivedUpSMSResult(const QJsonObject& command) override;

signals:
    /// A gift's command, for its row over the chat.
    void giftGiven(const QJsonObject& command);
    /// The platform holds the viewer's spending back until a check, which `spendingChecked` answers.
    void spendingHeldBack();
    void spendingChecked(const QJsonObject& result);
    /// A chat line, which may be one of the room's keywords; `own` for the viewer's.
    void lineSaid(bool own, const QString& content);
    /// For the strip over the landscape video.
    void noticeArrived(const RVNotiModel& notice);
    /// The viewer typed the code that opens the play's diagnostics.
    void liveInfoWanted();

private:
    void fly(const RVChatMessage& line);
    /// Notices and flying lines show in landscape over a live stream only.
    bool showsOverLandscapeLive() const;

    RVBarrageView& list_;
    VideoPlayer& player_;
    RoomPlayback& playback_;
    /// Chat lines since the room opened, for the benchmarks.
    qint64 linesHeard_ = 0;
};

}  // namespace rovane
