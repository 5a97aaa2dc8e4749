#pragma once

#include "Room/Model/RoomChatListener.h"
#include "Room/Model/RoomChatRules.h"

#include <QJsonObject>
#include <QPointer>

#include <array>

namespace rovane {

class ChatListView;
class View;
struct RVChatMessage;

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
    /// The room begins to hear its chat: a collaborator of the room subscribes its own commands here, in
    /// the name of `listening`, which ends when the room stops listening.
    void listeningBegan(QObject* listening);

protected:
    /// `unbound` is what the room does for a viewer without a bound phone.
    RoomChatReceiver(ChatListView& list, RoomChatRules::UnboundPhone unbound);

    /// The handlers of this kind of room, subscribed in the name of `listening`.
    virtual void subscribeRoom(QObject* listening) = 0;

    /// The two kinds of spending check, each shown once at a time.
    enum class SpendingCheck { SmsCode, SentCode };

    /// Shows the card or alert that `open` makes for a check of that kind, unless the last one is still on
    /// screen: a server that repeats the check gets one answer at a time.
    void showSpendingCheck(SpendingCheck kind, const std::function<View*()>& open);

    /// Whether `uid` is the signed-in viewer's.
    static bool isViewer(const Json& uid);
    /// A line addressed to the viewer alone is a notice from the room's managers, told in an alert too.
    static void tellIfNotice(const RVChatMessage& line);

    ChatListView& chatList() const { return list_; }
    RoomChatRules::UnboundPhone unboundPhone() const { return unbound_; }

private:
    void subscribe(QObject* listening) final;
    void subscribeShared(QObject* listening);
    void didRecivedErrorCode(const QString& code);
    void didRecivedGoldUpCheck(const QJsonObject& command);

    ChatListView& list_;
    RoomChatRules::UnboundPhone unbound_;
    std::array<QPointer<View>, 2> spendingChecks_;
};

}  // namespace rovane
