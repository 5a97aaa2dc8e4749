#pragma once

#include "Gift/Model/RVFireTool.h"
#include "Gift/Model/RVGiftModel.h"
#include "Platform/Owner.h"
#include "Room/Model/RVRoomInfo.h"

#include <QObject>

namespace rovane {

class MPGiftView;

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
    void loadGifts(const RVRoomConfig& room, Lifetime& owner);
    void setRoomInfo(const RVRoomInfo& info);
    void controlGiftClick(bool portrait);
    void sendGiftIndex(int index, int count);
    void fireIndex(int index);
    void goRecharge();
    /// Sends again the last gift that the chat client refused, once the viewer's phone passed the
    /// spending check.
    void resendSavedGift();
    /// A gift kept for one room or one viewer is never sent for another.
    void forgetSavedGift() { saveGiftDic_.reset(); }
    bool hasSavedGift() const { return saveGiftDic_.has_value(); }

private:
    struct SavedGift {
        QJsonObject command;
        RVGiftModel gift;
        int count = 0;
    };

    void showFireworks();
    /// Takes the gift's price from the balance of its currency; other currencies are not counted here.
    void charge(const RVGiftModel& gift, int count);
    void lower(CoinType type, qint64 amount);

    MPGiftView& panel_;
    const Room room_;
    std::vector<RVGiftModel> giftList_;
    bool firesAllowed_ = true;
    /// The last gift sent, until the chat client takes it.
    std::optional<SavedGift> saveGiftDic_;
};

}  // namespace rovane
