#pragma once

#include <QObject>

namespace rovane {

/// A room's chat as its room session sees it: while the room is open it listens to the chat connection, in
/// place of any other room, and subscribes its handlers anew each time it does.
class RoomChatListener : public QObject {
public:
    /// Hears the room's chat from now on.
    void listen();
    /// While the app is in the background the room hears nothing of its chat; the connection stays.
    void stopListening();
    bool isListening() const;

protected:
    RoomChatListener() = default;

    /// The handlers, subscribed in the name of `listening`, which ends when the room stops listening.
    virtual void subscribe(QObject* listening) = 0;
};

}  // namespace rovane
