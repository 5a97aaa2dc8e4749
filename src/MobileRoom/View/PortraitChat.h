#pragma once

#include "Chat/Model/RVNotiModel.h"
#include "Gift/Model/RVFireTool.h"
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
    /// The greeting of the room is shown once more, on the next sign-in.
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
    void didFinshloadInfo(const RVRoomInfo& info) override;
    void didRecivedErrorCode(const QString& code) override;
    void didRecivedNotice(const QJsonObject& command, const QString& text) override;
    void didRecivedBarrageMessage(const QJsonObject& command, const QString& text, int kind) override;
    void didRecivedTips(const QJsonObject& command) override;
    void didRecieveSafePayMsg(const QJsonObject& command) override;
    void didRecivedGoldUpCheck(const QJsonObject& command) override;
    void didRecivedUpSMSResult(const QJsonObject& command) override;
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
    /// A chat line, which may be one of the room's keywords; `own` for the viewer's.
    void lineSaid(bool own, const QString& content);
    /// A line for the notice strip over the video.
    void noticeCame(const rovane::RVNotiModel& notice);
    /// A super gift, for the gift-notice strip.
    void giftNoticeCame(const rovane::RVNotiModel& notice);
    /// Someone won a share of a firework of this room.
    void fireworkRewarded(const rovane::RVFireWorkResult& reward);
    /// The platform holds the viewer's spending back until a check, which `spendingChecked` answers.
    void spendingHeldBack();
    void spendingChecked(const QJsonObject& result);

private:
    void moveRefused();
    void fireworkFullTips(const QJsonObject& command);
    bool isThisRoom(const QJsonObject& command) const;

    MPBarrageView& list_;
    MPLikeView& likes_;
    PortraitPlayback& playback_;
    QString roomId_;
    /// The chat's sign-in of this room, which greets the viewer once a visit.
    std::optional<QJsonObject> saveUserInfo_;
    /// Set by each sign-in, and used up by the next greeting that the room's server list brings.
    bool chatSeversConnect_ = false;
};

}  // namespace rovane
