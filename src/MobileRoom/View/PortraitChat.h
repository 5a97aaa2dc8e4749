#pragma once

#include "Chat/Model/RVNotiModel.h"
#include "Gift/Model/RVFireTool.h"
#include "Room/Model/MPVistorModel.h"
#include "Room/View/RoomChatReceiver.h"
#include "Ui/TextLayout.h"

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
    void commentCame(const rovane::StyledText& comment);
    void vistorCame(const std::vector<rovane::MPVistorModel>& visitors);
    /// A firework lit in this room, counting down to its explosion.
    void fireworkLit(const rovane::RVFireWorkModel& firework);
    /// The firework of that sender bursts.
    void fireworkExploded(const QString& uid);
    /// A line for the notice strip over the video.
    void noticeCame(const rovane::RVNotiModel& notice);
    /// A super gift, for the gift-notice strip.
    void giftNoticeCame(const rovane::RVNotiModel& notice);
    /// Someone won a share of a firework of this room.
    void fireworkRewarded(const rovane::RVFireWorkResult& reward);

private:
    void subscribeRoom(QObject* listening) override;
    void subscribeFireworks(QObject* listening);
    void didLoginBarrageServer();
    void didFinshloadInfo();
    void didRecivedGift(const GiftGiven& gift);
    void didRecivedBarrage(const RVChatMessage& line);
    void greet();

    MPLikeView& likes_;
    PortraitPlayback& playback_;
    /// The chat's sign-in of this room, which greets the viewer once a visit.
    /// The viewer was greeted in this room's chat, once a visit.
    bool greeted_ = false;
    /// Set by each sign-in, and used up by the next greeting that the room's server list brings.
    bool chatSeversConnect_ = false;
};

}  // namespace rovane
