#include "App/State/RVGlobalObject.h"

#include "Account/Model/UserTool.h"
#include "App/State/RVDBManager.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/DeviceTool.h"
#include "Common/Model/Notifications.h"
#include "Network/RVNetWorkManager.h"
#include "Platform/SecretStore.h"

namespace rovane {
namespace {

constexpr auto kUser = "user";
constexpr auto kPlayerSettings = "playerSettings";
constexpr auto kOtherConfig = "otherConfig";
constexpr auto kSuspendClosed = "suspend_close_id";
constexpr auto kBackPlay = "app_backplay_id";
constexpr auto kPortraitDefault = "kRVDRMPSwichID";

/// The values stored under `kPortraitDefault`.
enum PortraitDefault { OnFromTheStart = 1, SwitchedOn = 2, SwitchedOff = 3 };

constexpr std::array kSecretFields{
    std::pair{"user.token", &RVUser::token},
    std::pair{"user.password", &RVUser::password},
    std::pair{"user.accessToken", &RVUser::accessToken},
};

QString reviewKey() {
    return "app_status_" + DeviceTool::appVersion();
}

std::optional<qint64> deviceFlag(const QString& id) {
    return RVDBManager::shared().getNumberById(id, Table::Device);
}

void setDeviceFlag(const QString& id, qint64 value) {
    RVDBManager::shared().putNumber(value, id, Table::Device);
}

}  // namespace

RVGlobalObject::RVGlobalObject() {
    loadLocalConfig();
    loadUser();
    connect(&Notifications::shared(), &Notifications::userSignInvalid, this,
            &RVGlobalObject::signInBecameInvalid);
}

void RVGlobalObject::signIn(RVUser signedIn) {
    user = std::move(signedIn);
    UserTool::forgetUserRecord();
    saveData();
    emit Notifications::shared().userSignIn();
}

void RVGlobalObject::resetUserData() {
    user = {.account = user.account, .password = user.password};
    UserTool::forgetUserRecord();
    RVNetWorkManager::shared().clearCookies();
    saveData();
    emit Notifications::shared().userSignOut();
}

void RVGlobalObject::saveData() {
    for (const auto& [key, field] : kSecretFields)
        SecretStore::shared().write(key, user.*field);
    RVDBManager::shared().putDict(user.toJson(), kUser, Table::User);
    saveLocalConfig();
}

void RVGlobalObject::saveLocalConfig() {
    RVDBManager& store = RVDBManager::shared();
    store.putDict(playerSettings.toJson(), kPlayerSettings, Table::User);
    store.putDict(
        QJsonObject{{"warnNoWifi", playerSettings.warnNoWifi}, {"hardDecode", playerSettings.hardDecode}},
        kOtherConfig, Table::User);
}

void RVGlobalObject::setIsReviewed(bool reviewed) {
    isReviewed_ = reviewed;
    setDeviceFlag(reviewKey(), reviewed);
}

bool RVGlobalObject::suspendClosed() const {
    return deviceFlag(kSuspendClosed).value_or(false);
}

void RVGlobalObject::setSuspendClosed(bool closed) {
    setDeviceFlag(kSuspendClosed, closed);
}

bool RVGlobalObject::isAppBackPlay() const {
    return deviceFlag(kBackPlay).value_or(true);
}

void RVGlobalObject::setAppBackPlay(bool plays) {
    setDeviceFlag(kBackPlay, plays);
}

bool RVGlobalObject::isDrmpDefault() const {
    // Only the values this app writes mean on; anything else found in the store is off.
    const std::optional<qint64> stored = deviceFlag(kPortraitDefault);
    return !stored || *stored == OnFromTheStart || *stored == SwitchedOn;
}

void RVGlobalObject::setIsDrmpDefault(bool portrait) {
    setDeviceFlag(kPortraitDefault, portrait ? SwitchedOn : SwitchedOff);
}

bool RVGlobalObject::isDrmpByGameID(const QString& gameId) const {
    return gameId == kEntertainmentGameId && isDrmpDefault();
}

bool RVGlobalObject::isDrmpByGameName(const QString& gameName) const {
    return gameName == "百变娱乐" && isDrmpDefault();
}

void RVGlobalObject::loadLocalConfig() {
    for (const char* id : {kPlayerSettings, kOtherConfig})
        playerSettings.update(RVDBManager::shared().getObjectById(id, Table::User));
    for (const auto& [id, firstValue] : {std::pair<const char*, int>{kSuspendClosed, false},
                                         {kBackPlay, true},
                                         {kPortraitDefault, OnFromTheStart}}) {
        if (!deviceFlag(id))
            setDeviceFlag(id, firstValue);
    }
    isReviewed_ = deviceFlag(reviewKey()).value_or(false);
}

void RVGlobalObject::loadUser() {
    user = RVUser::fromJson(RVDBManager::shared().getObjectById(kUser, Table::User));
    for (const auto& [key, field] : kSecretFields)
        user.*field = SecretStore::shared().read(key);
    // The record and the token are stored apart, and either is useless without the other.
    if (user.uid.isEmpty() || user.token.isEmpty())
        user = {.account = user.account, .password = user.password};
}

void RVGlobalObject::signInBecameInvalid() {
    if (!isLogin())
        return;
    resetUserData();
    CommonFunc::showAlert("登录失效，请重新登录！");
}

}  // namespace rovane
