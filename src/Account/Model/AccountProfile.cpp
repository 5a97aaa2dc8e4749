#include "Account/Model/AccountProfile.h"

#include "App/State/RVSession.h"

namespace rovane {
namespace {

/// 2 in the site level once the user has lit a firework.
constexpr int kLitFirework = 2;

}  // namespace

void AccountProfile::setNickname(const QString& nickname) {
    RVSession::shared().updateUser([&nickname](RVUser& user) { user.nickname = nickname; });
}

void AccountProfile::setAvatar(const QString& address) {
    RVSession::shared().updateUser([&address](RVUser& user) { user.avatar = address; });
}

void AccountProfile::setGender(int gender) {
    RVSession::shared().updateUser([gender](RVUser& user) { user.gender = gender; });
}

void AccountProfile::setBindMobile(const QString& mobile) {
    RVSession::shared().updateUser([&mobile](RVUser& user) { user.bindMobile = mobile; });
}

void AccountProfile::setBindEmailForThisRun(const QString& maskedAddress) {
    RVSession::shared().updateUserUnsaved([&maskedAddress](RVUser& user) { user.bindEmail = maskedAddress; });
}

void AccountProfile::markTrusted() {
    RVSession::shared().updateUser([](RVUser& user) { user.istrust = true; });
}

void AccountProfile::takeRecord(const RVUser& fresh) {
    RVSession::shared().updateUser([&fresh](RVUser& user) {
        user.slevel = fresh.slevel;
        user.bindEmail = fresh.bindEmail;
        user.bindMobile = fresh.bindMobile;
        user.applyLevel = fresh.applyLevel;
        user.role = fresh.role;
    });
}

void AccountProfile::markFireworkLit() {
    RVSession::shared().updateUser([](RVUser& user) { user.slevel.opp = kLitFirework; });
}

void Wallet::takeBalances(const RVUserRich& told) {
    RVSession::shared().updateUser([&told](RVUser& user) { user.rich = told; });
}

void Wallet::spendGold(qint64 amount) {
    RVSession::shared().updateUser([amount](RVUser& user) { user.rich.gold.count -= amount; });
}

void Wallet::spendCoins(qint64 amount) {
    RVSession::shared().updateUser([amount](RVUser& user) { user.rich.coin.count -= amount; });
}

}  // namespace rovane
