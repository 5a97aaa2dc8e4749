#pragma once

#include "Gift/Model/GiftCommands.h"
#include "Pay/Model/SpendingChecks.h"
#include "Room/Model/RoomChatListener.h"
#include "Room/Model/RoomChatRules.h"
#include "Ui/PopupSlot.h"

namespace rovane {

class ChatListView;
class RoomSession;
struct RVChatMessage;

/// The one receiver of a room's chat, for the game room, the portrait room and the broadcaster's room: it
/// subscribes what the rooms do alike, and each kind of room subscribes what its own screen does besides,
/// in the name of the same listening.
class RoomChatReceiver : public RoomChatListener {
    Q_OBJECT

signals:
    /// A gift of the room, for its row over the chat.
    void giftGiven(const rovane::GiftGiven& gift);
    /// A chat line, which may be one of the room's keywords; `own` for the viewer's.
    void lineSaid(bool own, const QString& content);
    /// The platform holds the viewer's spending back until a check, which `spendingChecked` answers.
    void spendingHeldBack();
    void spendingChecked(const rovane::SpendingCheckResult& result);
    /// The room begins to hear its chat: a collaborator of the room subscribes its own commands here, in
    /// the name of `listening`, which ends when the room stops listening.
    void listeningBegan(QObject* listening);

protected:
    /// `unbound` is what the room does for a viewer without a bound phone. The list follows the viewer's
    /// standing in the session's room.
    RoomChatReceiver(ChatListView& list, const RoomSession& session,
                     RoomChatRules::UnboundPhone unbound = RoomChatRules::UnboundPhone::Tell);

    /// The handlers of this kind of room, subscribed in the name of `listening`.
    virtual void subscribeRoom(QObject* listening) = 0;
    /// The viewer signed in to the chat elsewhere: chat ends for this visit; the next room, sign-in or
    /// return to the app connects again.
    virtual void signedInElsewhere();

    /// Lists a received line: one addressed to the viewer alone is a notice from the room's managers, told
    /// in an alert too.
    void listLine(const RVChatMessage& line);

    ChatListView& chatList() const { return list_; }
    const RoomSession& session() const { return session_; }
    RoomChatRules::UnboundPhone unboundPhone() const { return unbound_; }
    /// Whether `uid` is the signed-in viewer's.
    static bool isViewer(const QString& uid);

private:
    void subscribe(QObject* listening) final;
    void subscribeShared(QObject* listening);
    /// What only a viewer's room hears: the spending checks, the firework's answer and the lines counted
    /// at sign-in.
    void subscribeViewer(QObject* listening);

    ChatListView& list_;
    const RoomSession& session_;
    RoomChatRules::UnboundPhone unbound_;
    /// The card or alert of each kind of spending check, one at a time: a server that repeats the check gets
    /// one answer while the last still shows.
    PopupSlot smsCodeCheck_;
    PopupSlot sentCodeCheck_;
};

}  // namespace rovane
