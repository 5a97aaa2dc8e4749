#pragma once

#include "Common/Model/Json.h"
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

private:
    void sendClientIdToServer();

    QString clientId_;
    QString registeredUid_;
};

}  // namespace rovane
