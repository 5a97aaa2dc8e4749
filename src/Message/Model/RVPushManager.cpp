#include "Message/Model/RVPushManager.h"

#include "Account/Model/UserTool.h"
#include "App/State/RVAPIConfig.h"
#include "App/State/RVSession.h"
#include "Common/Model/Notifications.h"
#include "Platform/Device.h"
#include "Platform/PushKit.h"

namespace rovane {

void RVPushManager::start() {
    connect(&Notifications::shared(), &Notifications::userSignIn, this, &RVPushManager::sendClientIdToServer);
    connect(&Device::shared(), &Device::pushDelivered, this,
            [](const QJsonObject& userInfo) { recieveAPNSMsg(userInfo); });

    const Json account = RVAPIConfig::shared().setting("push");
    PushKit::shared().start(
        {account["appId"].safeString(), account["appKey"].safeString(), account["appSecret"].safeString()},
        [self = QPointer(this)](const QString& clientId) {
            if (!self)
                return;
            self->clientId_ = clientId;
            self->sendClientIdToServer();
        });
}

void RVPushManager::recieveAPNSMsg(const Json& userInfo) {
    const Json payload = Json::parse(userInfo["payload"].safeString().toUtf8());
    if (payload.isObject())
        emit Notifications::shared().enterRoom(payload["roomId"].safeString(), payload["verscr"].safeBool());
}

void RVPushManager::sendClientIdToServer() {
    const RVSession& session = RVSession::shared();
    if (!session.isLogin() || clientId_.isEmpty() || session.user().uid == registeredUid_)
        return;
    UserTool::pushSwitchWithCid(
        clientId_,
        {.owner = this, .success = [this, uid = session.user().uid](const Json&) { registeredUid_ = uid; }});
}

}  // namespace rovane
