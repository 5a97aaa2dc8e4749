#pragma once

#include "Network/Callbacks.h"
#include "Platform/Scope.h"

#include <QObject>

namespace rovane {

/// Tells the platform which push client belongs to the user, and opens the room that a push names.
class RVPushManager : public QObject, public Service<RVPushManager> {
public:
    void start();

    /// Empty until the push service has reported one.
    QString clientId() const { return clientId_; }

    static void recieveAPNSMsg(const Json& userInfo);

    /// Switches the notice that a followed room has gone live, sent to this installation's push client.
    static void bbNotifySwitchWithRoomid(const QString& roomId, bool action, const Callbacks& callbacks);
    /// Tells the platform that the push client belongs to the signed-in user.
    static void pushSwitchWithCid(const QString& clientId, const Callbacks& callbacks);

private:
    void sendClientIdToServer();

    QString clientId_;
    QString registeredUid_;
};

}  // namespace rovane
