#include "Partner/Model/RVSgsTool.h"

#include "App/State/RVAPIConfig.h"
#include "Network/ApiRequest.h"
#include "Network/RVNetWorkManager.h"

namespace rovane::RVSgsTool {

void sgsGetScoreInfoWithUid(const QString& uid, const Callbacks& callbacks) {
    ApiRequest::post("actives/sgs/info.sgstask").with("uid", uid).send(callbacks);
}

void sgsBindingSgsAccWithUid(const QString& uid, const QString& account, const QString& aid,
                             const Callbacks& callbacks) {
    ApiRequest::post("actives/sgs/info.sgsbind")
        .with({{"uid", uid}, {"account", account}, {"aid", aid}})
        .send(callbacks);
}

void sgsRecieveScoreWithUid(const QString& uid, const QString& type, const Callbacks& callbacks) {
    ApiRequest::post("actives/sgs/info.sgsreward").with({{"uid", uid}, {"type", type}}).send(callbacks);
}

void sgsRecieveGiftWithUid(const QString& uid, const QString& type, const Callbacks& callbacks) {
    ApiRequest::post("actives/sgs/info.sgsgetreward").with({{"uid", uid}, {"type", type}}).send(callbacks);
}

void sgsGetGiftList(Owner owner, std::function<void(const Json& list)> success, Action failure) {
    const QString server = RVAPIConfig::shared().setting("partnerListUrl").safeString();
    RVNetWorkManager::shared().getOther(
        server + "/rovane_list.php", {},
        {.owner = owner,
         .success =
             [success = std::move(success), failure](const QByteArray& body) {
                 QJsonParseError error;
                 const QJsonDocument document = QJsonDocument::fromJson(body, &error);
                 if (error.error != QJsonParseError::NoError)
                     return callIfSet(failure);
                 success(document.isObject() ? Json(document.object()) : Json(document.array()));
             },
         .failure = failure});
}

}  // namespace rovane::RVSgsTool
