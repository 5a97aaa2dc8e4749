#pragma once

#include "Network/Barrage/RVBarrageDelegate.h"

#include <QObject>

namespace rovane {

class MPBarrageView;
class MPLikeView;
class PortraitPlayback;

/// The chat of a portrait room. One connection serves every room of the list: the first room opens it,
/// and each room swiped to moves it there.
class PortraitChat : public QObject, public RVBarrageDelegate {
    Q_OBJECT

public:
    PortraitChat(MPBarrageView& list, MPLikeView& likes, PortraitPlayback& playback);
    ~PortraitChat() override;

    /// Resets the chat client for the next room and becomes its receiver; the connection stays open.
    void prepare();
    /// Joins the room whose information came: a new connection, or the open one moved from `fromRoomId`.
    void join(const RVRoomInfo& info, const QString& fromRoomId);
    /// The room closes: so does the connection.
    void leave();
    /// While the app is in the background the room hears nothing of its chat.
    void stopListening();
    void listen();
    /// A line of the viewer's; guests and viewers without a bound phone are asked to change that first.
    void sendBarrageMessage(const QString& text);

    void didLoginBarrageServer(const QJsonObject& answer) override;
    void didRecivedGift(const QJsonObject& command, const QString& text) override;
    void didRecivedBarrage(const QJsonObject& command, const RVChatMessage& line) override;
    void didRecivedWelcome(const QJsonObject& command, const QString& text) override;
    void didRecivedBlockUserNotify(const QJsonObject& command) override;
    void didRecivedLiveStatusChangedNotify(const QJsonObject& command) override;
    void didRecivedFirework(const QJsonObject& command) override;
    void didRecivedLike(const QJsonObject& command) override;
    void didRecivedVistor(const QJsonObject& command) override;
    void didRecivedCntChange(qint64 viewers) override;

signals:
    /// Whether the viewer follows the anchor, once the chat knows it.
    void followStateKnown(bool followed);
    void giftGiven(const QJsonObject& command);
    void vistorCame(const QJsonObject& command);
    /// A firework lit in this room, counting down to its explosion.
    void fireworkLit(const QJsonObject& command);
    /// The firework of that sender bursts.
    void fireworkExploded(const QString& uid);
    void viewersCounted(qint64 viewers);

private:
    void moveRefused();

    MPBarrageView& list_;
    MPLikeView& likes_;
    PortraitPlayback& playback_;
};

}  // namespace rovane
