#pragma once

#include "Chat/Model/RVNotiModel.h"
#include "Gift/Model/RVFireTool.h"
#include "Network/Barrage/RVBarrageDelegate.h"

#include <QObject>

namespace rovane {

class MPBarrageView;
class MPLikeView;
class PortraitPlayback;
class RoomSession;

/// The chat of a portrait room, which the room session joins and leaves. One connection serves every room
/// of the list: the first room opens it, and each room swiped to moves it there.
class PortraitChat : public QObject, public RVBarrageDelegate {
    Q_OBJECT

public:
    /// The greeting of each room that the session enters is shown once more, on the next sign-in.
    PortraitChat(MPBarrageView& list, MPLikeView& likes, PortraitPlayback& playback,
                 const RoomSession& session);
    ~PortraitChat() override;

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
    void didBarrageStatusChanged(BarrageState state) override;

signals:
    void giftGiven(const QJsonObject& command);
    /// A chat line or a gift that flies over the video while the screen is turned.
    void commentCame(const QJsonObject& command);
    void vistorCame(const QJsonObject& command);
    /// A firework lit in this room, counting down to its explosion.
    void fireworkLit(const QJsonObject& command);
    /// The firework of that sender bursts.
    void fireworkExploded(const QString& uid);
    void viewersCounted(qint64 viewers);
    /// The viewer is signed in to the room's chat: watching time counts from now.
    void chatSignedIn();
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
    void fireworkFullTips(const QJsonObject& command);
    bool isThisRoom(const QJsonObject& command) const;

    MPBarrageView& list_;
    MPLikeView& likes_;
    PortraitPlayback& playback_;
    const RoomSession& session_;
    /// The chat's sign-in of this room, which greets the viewer once a visit.
    std::optional<QJsonObject> saveUserInfo_;
    /// Set by each sign-in, and used up by the next greeting that the room's server list brings.
    bool chatSeversConnect_ = false;
};

}  // namespace rovane
