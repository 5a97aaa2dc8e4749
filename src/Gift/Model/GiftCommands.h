#pragma once

#include "Chat/Model/ChatRow.h"
#include "Platform/Owner.h"
#include "Records/Json.h"

namespace rovane {

class BarrageTool;

/// A gift given in a room, as the chat tells of it in a "Gift.Use".
struct GiftGiven {
    /// The super gift, which every room is told of.
    static constexpr qint64 kSuperGift = 6;
    /// The gifts of this kind fly over a turned portrait room.
    static constexpr qint64 kFlyingKind = 1;

    /// The giver.
    QString uid;
    QString nickname;
    /// The giver's avatar: an address, or a picture name on the platform's avatar host.
    QString avatar;
    /// The gift.
    QString giftId;
    qint64 kind = 0;
    QString name;
    QString classifier;
    qint64 count = 0;
    /// Given with a chat line rather than from the gift panel.
    bool throughChat = false;
    /// What the gift's row shows it with: the mobile icon where there is one, its picture otherwise, on the
    /// gift host.
    QString icon;
    QString picture;
    QString host;
    /// The verb that a flying gift is told with, if not "送".
    QString action;
    /// Where it was given, and to whom.
    QString roomId;
    QString anchorName;

    static GiftGiven fromJson(const Json& data);

    bool isSuper() const { return integerValue(giftId) == kSuperGift; }
    /// The line that tells of the gift.
    QString text() const;
    /// The gift's row in a chat list.
    ChatRow row() const;
};

/// The gifts that the room's chat tells of.
namespace GiftCommands {

/// The gift as the room shows it: in the room of a woman the one gift for a girlfriend is its counterpart.
GiftGiven dressedForAnchor(GiftGiven gift, bool anchorIsWoman);

/// The gifts given in the room, dressed for the anchor of the current room, in the name of `owner`. A
/// command without its "data" tells of no gift.
void on(BarrageTool& chat, Owner owner, std::function<void(const GiftGiven& gift)> handler);

/// The lucky gifts' wins of the room ("Gift.AprilAwardNotify"), in the name of `owner`, as the award's card
/// reads them.
void onLuckyAward(BarrageTool& chat, Owner owner, std::function<void(const Json& award)> handler);

/// Gives `count` of the gift `id` in the room; false, and nothing sent, unless both are above 0.
bool sendGift(BarrageTool& chat, qint64 id, qint64 count);
/// Lights a firework of that level in the room.
bool lightFirework(BarrageTool& chat, int level);

}  // namespace GiftCommands
}  // namespace rovane
