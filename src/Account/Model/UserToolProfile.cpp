#include "Account/Model/AccountProfile.h"
#include "Account/Model/UserTool.h"
#include "App/State/RVSession.h"
#include "Common/Model/DeviceTool.h"
#include "Network/RVNetWorkManager.h"

namespace rovane::UserTool {
namespace {

constexpr auto kAvatarPath = "qn/upload/user.avatar";
constexpr Duration kAvatarTimeOut = 10s;
/// The server numbers the kinds of feedback from here.
constexpr int kFirstFeedbackType = 7;

void mergeUserRecord(const Json& record) {
    AccountProfile::takeRecord(RVUser::fromJson(record));
}

/// The reply is text: "ok", and then the stored names in a list.
void uploadAsForm(const char* field, const QString& value, const Callbacks& callbacks) {
    const auto readNames = [callbacks](const QByteArray& body) {
        if (!body.startsWith("ok"))
            return callbacks.refuse(QJsonArray());
        const QString names = QString::fromUtf8(body.sliced(2)).remove(QRegularExpression(R"([\[\]\\"])"));
        callbacks.succeed(QJsonArray::fromStringList(names.split(',')));
    };
    RVNetWorkManager::shared().sendRaw(
        ApiRequest::post(kAvatarPath).withSidInPath().with(field, value).direct(),
        {callbacks.owner, readNames, callbacks.failure});
}

Callbacks tagging(int tag, const Callbacks& callbacks) {
    if (callbacks.isEmpty())
        return callbacks;
    const auto tagged = [tag](const Json& reply) {
        QJsonObject copy = reply.safeDict();
        copy["tag"] = tag;
        return Json(copy);
    };
    return {
        .owner = callbacks.owner,
        .success = [=](const Json& reply) { callbacks.succeed(tagged(reply)); },
        .error = [=](const Json& reply) { callbacks.refuse(tagged(reply)); },
        .failure = callbacks.failure,
    };
}

void sendIfSignedIn(const ApiRequest& request, const Callbacks& callbacks) {
    if (RVSession::shared().isLogin())
        request.send(callbacks);
    else
        callbacks.refuse({});
}

ApiRequest applicationRequest(const char* path, const AnchorApplication& form) {
    // The wire's "idcardBack" is the picture of the card being held; the card's back is "idcardBg".
    return ApiRequest::post(path).withSid().with({
        {"realname", form.realName},
        {"gender", form.gender},
        {"qq", form.qq},
        {"gameId", form.gameId},
        {"idcardNum", form.idCard},
        {"idcardFront", form.idCardFront},
        {"idcardBg", form.idCardBack},
        {"idcardBack", form.idCardHold},
    });
}

}  // namespace

void getUserInfo(const Callbacks& callbacks) {
    RVSession& session = RVSession::shared();
    const auto merge = [&session, token = session.user().token](const Json& reply) {
        if (session.isLogin() && session.user().token == token)
            mergeUserRecord(reply["data"]);
    };
    ApiRequest::get("user/user.info").withSid().send(callbacks.precededBy(&session, merge));
}

void getUserRich(const Callbacks& callbacks) {
    ApiRequest::get("user/rich.get").withSid().send(callbacks);
}

void userRichUpdate(const Callbacks& callbacks) {
    RVSession& session = RVSession::shared();
    if (!session.isLogin())
        return;
    getUserRich(callbacks.precededBy(&session, [&session, token = session.user().token](const Json& reply) {
        if (session.user().token == token)
            Wallet::takeBalances(RVUserRich::fromJson(reply["data"]));
    }));
}

void userEdit(const Parameters& fields, const Callbacks& callbacks) {
    ApiRequest::post("user/user.edit").withSidInPath().with(fields).send(callbacks);
}

void getChangeNameChance(const Callbacks& callbacks) {
    ApiRequest::get("user/nickname.chance").withSidInPath().send(callbacks);
}

void getNameCardNum(const Callbacks& callbacks) {
    ApiRequest::get("user/prop.getNamecardNum").withSidInPath().send(callbacks);
}

void getSiteLevelList(const Callbacks& callbacks) {
    ApiRequest::get("user/site.level").withUid().send(callbacks);
}

void getMedalLevelListWithPage(int page, int pageSize, const Callbacks& callbacks) {
    ApiRequest::get("user/medal.list").with("page", page).with("nums", pageSize).send(callbacks);
}

void getSubscAnchorList(const Callbacks& callbacks) {
    ApiRequest::post("static/apps/rank.json").send(callbacks);
}

void uploadAvatar(const QByteArray& jpeg, bool isCover, const Callbacks& callbacks) {
    sendIfSignedIn(ApiRequest::post(kAvatarPath)
                       .withSidInPath()
                       .withInPath("type", isCover ? "cover" : "avatar")
                       .withJpeg("userAvatar.jpg", jpeg)
                       .timeOut(kAvatarTimeOut),
                   callbacks);
}

void uploadAvatar(const QString& fieldValue, const Callbacks& callbacks) {
    uploadAsForm("img_160_160", fieldValue, callbacks);
}

void uploadCover(const QString& fieldValue, const Callbacks& callbacks) {
    uploadAsForm("img_720_720", fieldValue, callbacks);
}

void loadSMSCode(const Callbacks& callbacks) {
    ApiRequest::get("anchor/anchor.sendsms").withSid().send(callbacks);
}

void checkSMSCode(const QString& code, const Callbacks& callbacks) {
    ApiRequest::post("anchor/anchor.checksms").withSid().with("code", code).send(callbacks);
}

void updateApplyStatus(const Callbacks& callbacks) {
    ApiRequest::post("anchor/anchor.applyStatus").withSidInPath().send(callbacks);
}

void uploadImageData(const QByteArray& jpeg, const Callbacks& callbacks) {
    sendIfSignedIn(
        ApiRequest::post("anchor/anchor.upload").withSidInPath().withJpeg("anchorIDCard.jpg", jpeg),
        callbacks);
}

void applyfaceCheck(const Callbacks& callbacks) {
    sendIfSignedIn(ApiRequest::post("anchor/anchor.faceCheck").withSid(), callbacks);
}

void applyFaceRealName(const AnchorApplication& form, bool isAbroad, const QString& verifyData,
                       const Callbacks& callbacks) {
    sendIfSignedIn(applicationRequest("anchor/anchor.faceApply", form)
                       .with("isAbroad", isAbroad)
                       .with("image", verifyData)
                       .with("source", 1),
                   callbacks);
}

void applyFaceDeal(const QString& faceId, const Callbacks& callbacks) {
    sendIfSignedIn(ApiRequest::post("anchor/anchor.faceDeal").with("faceId", faceId).withSid(), callbacks);
}

void applyUserInfoRealName(const AnchorApplication& form, int broadband, const Callbacks& callbacks) {
    const char* path = RVSession::shared().user().isAnchor ? "anchor/anchor.edit" : "anchor/anchor.apply";
    sendIfSignedIn(applicationRequest(path, form).with("broadband", broadband), callbacks);
}

void commitAdvicesWithContent(const QString& content, const std::optional<QString>& contact, int type,
                              const std::optional<QString>& attachment, const Callbacks& callbacks) {
    const QString text =
        QString("%1 【设备号：%2,系统：%3 版本：%4】")
            .arg(content, DeviceTool::deviceModel(), DeviceTool::systemVersion(), DeviceTool::appVersion());
    ApiRequest request = ApiRequest::post("public/suggest.save")
                             .with("content", text)
                             .with("contact", contact)
                             .with("attachment", attachment);
    if (type >= 0)
        request.with("type", type + kFirstFeedbackType);
    request.send(callbacks);
}

void uploadAdviceImage(const QByteArray& jpeg, int tag, const Callbacks& callbacks) {
    ApiRequest::post("user/widget.upload")
        .with("identity", "suggest")
        .withJpeg("userAdvice.jpg", jpeg)
        .send(tagging(tag, callbacks));
}

void requestThemeConfig(const Callbacks& callbacks) {
    ApiRequest::post("static/v2.1/theme/6.json").withSid().send(callbacks);
}

void getGameCenterShouldOpenWithVersion(const QString& version, const Callbacks& callbacks) {
    ApiRequest::post("static/v2.1/switch.json").with("version", version).send(callbacks);
}

}  // namespace rovane::UserTool
