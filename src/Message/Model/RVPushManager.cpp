#include "Message/Model/RVPushManager.h"

#include "App/State/RVAPIConfig.h"
#include "App/State/RVSession.h"
#include "Common/Model/Notifications.h"
#include "Network/ApiRequest.h"
#include "Platform/Device.h"
#include "Platform/PushKit.h"

namespace rovane {
namespace {

constexpr auto kProduct = "rovane";

}  // namespace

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
    pushSwitchWithCid(clientId_, {.owner = this, .success = [this, uid = session.user().uid](const Json&) {
                                      registeredUid_ = uid;
                                  }});
}

void RVPushManager::bbNotifySwitchWithRoomid(const QString& roomId, bool action, const Callbacks& callbacks) {
    ApiRequest::post("user/subcribe_new")
        .withSidInPath()
        .with("from", kProduct)
        .with("clientId", shared().clientId())
        .with("roomid", roomId)
        .with("action", action)
        .send(callbacks);
}

void RVPushManager::pushSwitchWithCid(const QString& clientId, const Callbacks& callbacks) {
    ApiRequest::post("user/push.switch")
        .withSid()
        .with("from", kProduct)
        .with("clientId", clientId)
        .send(callbacks);
}

}  // namespace rovane
