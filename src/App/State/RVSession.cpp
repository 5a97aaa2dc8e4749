#include "App/State/RVSession.h"

#include "App/State/RVDBManager.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Notifications.h"
#include "Common/Model/Prompter.h"
#include "Platform/SecretStore.h"

namespace rovane {
namespace {

constexpr auto kUser = "user";

constexpr std::array kSecretFields{
    std::pair{"user.token", &RVUser::token},
    std::pair{"user.password", &RVUser::password},
    std::pair{"user.accessToken", &RVUser::accessToken},
};

/// What the store keeps of a user, to tell whether a change needs writing.
bool storesAlike(const RVUser& one, const RVUser& other) {
    for (const auto& [key, field] : kSecretFields) {
        if (one.*field != other.*field)
            return false;
    }
    return one.toJson() == other.toJson();
}

/// Keeps what fills the sign-in page in again.
RVUser signedOut(const RVUser& user) {
    return {.account = user.account, .password = user.password};
}

}  // namespace

RVSession::RVSession() {
    loadUser();
    connect(&Notifications::shared(), &Notifications::userSignInvalid, this, &RVSession::signInBecameInvalid);
}

void RVSession::signIn(RVUser signedIn) {
    emit userSwitching(UserSwitch::SignIn);
    user_ = std::move(signedIn);
    saveData();
    emit userChanged();
    emit Notifications::shared().userSignIn();
}

void RVSession::resetUserData() {
    emit userSwitching(UserSwitch::SignOut);
    user_ = signedOut(user_);
    saveData();
    emit userChanged();
    emit Notifications::shared().userSignOut();
}

void RVSession::updateUser(const std::function<void(RVUser&)>& change) {
    const RVUser before = user_;
    change(user_);
    if (!storesAlike(before, user_))
        saveData();
    emit userChanged();
}

void RVSession::updateUserUnsaved(const std::function<void(RVUser&)>& change) {
    change(user_);
    emit userChanged();
}

void RVSession::saveData() const {
    for (const auto& [key, field] : kSecretFields)
        SecretStore::shared().write(key, user_.*field);
    RVDBManager::shared().putDict(user_.toJson(), kUser, Table::User);
}

void RVSession::loadUser() {
    user_ = RVUser::fromJson(RVDBManager::shared().getObjectById(kUser, Table::User));
    for (const auto& [key, field] : kSecretFields)
        user_.*field = SecretStore::shared().read(key);
    // The record and the token are stored apart, and either is useless without the other.
    if (user_.uid.isEmpty() || user_.token.isEmpty())
        user_ = signedOut(user_);
}

void RVSession::signInBecameInvalid() {
    if (!isLogin())
        return;
    resetUserData();
    Prompter::shared().inTurn(this, [] { CommonFunc::showAlert("登录失效，请重新登录！"); });
}

}  // namespace rovane
