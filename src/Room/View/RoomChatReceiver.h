#pragma once

#include "Room/Model/RoomChatListener.h"
#include "Room/Model/RoomChatRules.h"

#include <QJsonObject>

namespace rovane {

class ChatListView;

/// What the chat of either kind of room does alike. A room hears its chat while it listens; each kind
/// subscribes its own handlers besides these ones, in the name of the same listening.
class RoomChatReceiver : public RoomChatListener {
    Q_OBJECT

signals:
    /// A gift's command, for its row over the chat.
    void giftGiven(const QJsonObject& command);
    /// A chat line, which may be one of the room's keywords; `own` for the viewer's.
    void lineSaid(bool own, const QString& content);
    /// The platform holds the viewer's spending back until a check, which `spendingChecked` answers.
    void spendingHeldBack();
    void spendingChecked(const QJsonObject& result);

protected:
    /// `unbound` is what the room does for a viewer without a bound phone.
    RoomChatReceiver(ChatListView& list, RoomChatRules::UnboundPhone unbound);

    /// The handlers of this kind of room, subscribed in the name of `listening`.
    virtual void subscribeRoom(QObject* listening) = 0;

    ChatListView& chatList() const { return list_; }
    RoomChatRules::UnboundPhone unboundPhone() const { return unbound_; }

private:
    void subscribe(QObject* listening) final;
    void subscribeShared(QObject* listening);
    void didRecivedGoldUpCheck(const QJsonObject& command);

    ChatListView& list_;
    RoomChatRules::UnboundPhone unbound_;
};

}  // namespace rovane
