#pragma once

#include "Records/Json.h"

#include <QObject>

namespace rovane {

/// A room's chat as its room session sees it: while the room is open it listens to the chat connection, in
/// place of any other room, and subscribes its handlers anew each time it does. What the connection tells
/// while the room listens comes as the listener's own signals, so that a room's views need not know the
/// connection.
class RoomChatListener : public QObject {
    Q_OBJECT

public:
    /// Hears the room's chat from now on.
    void listen();
    /// While the app is in the background the room hears nothing of its chat; the connection stays.
    void stopListening();
    bool isListening() const;

signals:
    /// The connection is being made.
    void chatConnecting();
    /// The chat server took the sign-in: its answer, which the session has read the viewer's standing from.
    void chatSignedIn(const rovane::Json& answer);
    /// The connection took the room's chat servers.
    void chatServersTaken();
    void viewersCounted(qint64 viewers);

protected:
    RoomChatListener() = default;

    /// The handlers, subscribed in the name of `listening`, which ends when the room stops listening.
    virtual void subscribe(QObject* listening) = 0;
    /// Chat ends for this visit, as when the viewer signed in elsewhere: the room stops listening and the
    /// connection closes until the next room, sign-in or return to the app connects again.
    void endChat();
};

}  // namespace rovane
