#pragma once

#include "Records/RVUser.h"

namespace rovane {

/// The one writer of the signed-in user's profile: the name, the picture, the gender, the phone and mail
/// bindings, the trust, and the levels that the platform's record of the user gives.
class AccountProfile {
public:
    static void setNickname(const QString& nickname);
    static void setAvatar(const QString& address);
    static void setGender(int gender);
    static void setBindMobile(const QString& mobile);
    /// As the page that bound it shows it; the next record from the platform replaces it.
    static void setBindEmailForThisRun(const QString& maskedAddress);
    /// The phone check has made the account one that may take rewards.
    static void markTrusted();
    /// Takes over the levels, the bindings and the anchor level of the platform's record of the user.
    static void takeRecord(const RVUser& fresh);
    /// The user has lit a firework, which raises the site level's standing.
    static void markFireworkLit();
};

/// The one writer of the signed-in user's balances.
class Wallet {
public:
    /// What the platform says the balances are.
    static void takeBalances(const RVUserRich& told);
    /// What a gift cost, before the next word from the platform.
    static void spendGold(qint64 amount);
    static void spendCoins(qint64 amount);
};

}  // namespace rovane
