#pragma once

#include "Chat/Model/RVNotiModel.h"
#include "Gift/Model/RVFireTool.h"
#include "Room/View/RoomChatReceiver.h"

#include <optional>

namespace rovane {

class MPBarrageView;
class MPLikeView;
class PortraitPlayback;
class RoomSession;
struct RVChatMessage;

/// The chat of a portrait room, which the room session joins and leaves. One connection serves every room
/// of the list: the first room opens it, and each room swiped to moves it there.
class PortraitChat : public RoomChatReceiver {
    Q_OBJECT

public:
    /// The greeting of each room that the session enters is shown once more, on the next sign-in.
    PortraitChat(MPBarrageView& list, MPLikeView& likes, PortraitPlayback& playback,
                 const RoomSession& session);
    ~PortraitChat() override;

    /// A line of the viewer's; guests and viewers without a bound phone are asked to change that first.
    void sendBarrageMessage(const QString& text);

signals:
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
    /// A line for the notice strip over the video.
    void noticeCame(const rovane::RVNotiModel& notice);
    /// A super gift, for the gift-notice strip.
    void giftNoticeCame(const rovane::RVNotiModel& notice);
    /// Someone won a share of a firework of this room.
    void fireworkRewarded(const rovane::RVFireWorkResult& reward);

private:
    void subscribeRoom(QObject* listening) override;
    void subscribeFireworks(QObject* listening);
    void didLoginBarrageServer(const QJsonObject& answer);
    void didFinshloadInfo();
    void didRecivedGift(const QJsonObject& command);
    void didRecivedBarrage(const RVChatMessage& line);

    MPLikeView& likes_;
    PortraitPlayback& playback_;
    const RoomSession& session_;
    /// The chat's sign-in of this room, which greets the viewer once a visit.
    std::optional<QJsonObject> saveUserInfo_;
    /// Set by each sign-in, and used up by the next greeting that the room's server list brings.
    bool chatSeversConnect_ = false;
};

}  // namespace rovane
