#pragma once

#include "Room/Model/RoomChatRules.h"

#include <QJsonObject>
#include <QObject>

namespace rovane {

class ChatListView;

/// What the chat of either kind of room does alike. A room hears its chat while it listens; each kind
/// subscribes its own handlers besides these ones, in the name of the same listening.
class RoomChatReceiver : public QObject {
    Q_OBJECT

public:
    /// Hears the room's chat from now on, in place of any other room.
    void listen();
    /// While the app is in the background the room hears nothing of its chat; the connection stays.
    void stopListening();
    bool isListening() const;

signals:
    /// Whether the viewer follows the anchor, once the chat knows it.
    void followStateKnown(bool followed);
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
    virtual void subscribe(QObject* listening) = 0;

    ChatListView& chatList() const { return list_; }
    RoomChatRules::UnboundPhone unboundPhone() const { return unbound_; }

private:
    void subscribeShared(QObject* listening);
    void didRecivedGoldUpCheck(const QJsonObject& command);

    ChatListView& list_;
    RoomChatRules::UnboundPhone unbound_;
};

}  // namespace rovane
