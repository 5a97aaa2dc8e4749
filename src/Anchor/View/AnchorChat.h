#pragma once

#include "Room/Model/RoomChatListener.h"

#include <QJsonObject>

namespace rovane {

class ChatListView;

/// The chat of the anchor's own room, as the anchor's overlay shows it: the lines, gifts, greetings and
/// notices in the list, and the rest as signals. The anchor reads the chat and writes nothing to it.
class AnchorChat : public RoomChatListener {
    Q_OBJECT

public:
    AnchorChat(ChatListView& list, QString roomId);
    ~AnchorChat() override;

signals:
    void giftGiven(const QJsonObject& command);
    void liked(const QJsonObject& command);
    void vistorCame(const QJsonObject& command);
    void viewersCounted(qint64 viewers);

private:
    void subscribe(QObject* listening) override;
    void didRecivedErrorCode(const QString& code);

    ChatListView& list_;
    const QString roomId_;
};

}  // namespace rovane
