#pragma once

#include "Gift/Model/GiftCommands.h"
#include "Gift/Model/RVFireTool.h"
#include "Gift/Model/RVGiftModel.h"
#include "Pay/Model/SpendingChecks.h"
#include "Platform/Owner.h"
#include "Records/RVRoomInfo.h"

#include <QObject>

namespace rovane {

class MPGiftView;
class RoomChatReceiver;
class RoomSession;

/// The gifts of a game room: its gift list and fireworks on the shared panel, and their sending over the
/// chat, with the balance lowered once a send was written.
class RoomGifts : public QObject {
    Q_OBJECT

public:
    /// The game room puts its panel away before the recharge page; the portrait room leaves it open.
    enum class Room { Game, Portrait };

    /// The panel stays hidden until it is opened.
    explicit RoomGifts(MPGiftView& panel, Room room = Room::Game);

    /// The room's gifts; a room that may not light fireworks keeps the list empty, whichever came first.
    void loadGifts(const RVRoomConfig& room, Owner owner);
    void setRoomInfo(const RVRoomInfo& info);
    void controlGiftClick(bool portrait);
    /// The portrait panel, turned to its fireworks.
    void showFireworkPanel();
    void sendGiftIndex(int index, int count);
    void fireIndex(int index);
    void goRecharge();

    /// Follows the room's chat: the echoes of the viewer's gifts, and the spending checks in the session's
    /// room.
    void hear(const RoomChatReceiver& chat, const RoomSession& session);
    /// The platform held a gift back for the consumption-safety check: the balance it lowered comes back.
    void giftHeldBack();
    /// The server showed the viewer's own gift: it went through and is not kept for a resend.
    void giftEchoed(const GiftGiven& gift);
    /// The check passed: the gift that was held back in this room goes again.
    void spendingVerified(const SpendingCheckResult& result, const QString& roomId);
    /// A gift kept for one room or one viewer is never sent for another.
    void forgetKeptGift() { keptGift_.reset(); }
    bool hasKeptGift() const { return keptGift_.has_value(); }

private:
    struct KeptGift {
        RVGiftModel gift;
        int count = 0;
    };

    void showFireworks();
    /// Sends the gift, and lowers the balance by what it costs only when it was written.
    bool send(const KeptGift& kept);
    void lower(CoinType type, qint64 amount);
    void showMessage(const QString& text);

    MPGiftView& panel_;
    const Room room_;
    std::vector<RVGiftModel> giftList_;
    bool firesAllowed_ = true;
    /// The viewer's last gift until the server shows it, for a resend after the safety check.
    std::optional<KeptGift> keptGift_;
};

}  // namespace rovane
