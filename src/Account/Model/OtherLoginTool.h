#pragma once

#include "Network/Callbacks.h"
#include "Platform/SocialKit.h"
#include "Records/RVUser.h"

namespace rovane {

/// The ends of a social sign-in. None is called once the owner is gone.
struct SocialSignIn {
    Owner owner;
    /// The user is stored and the sign-in announced.
    std::function<void(const Json& reply)> succeeded;
    std::function<void(const QString& message)> error;
    std::function<void(const QString& message)> failed;
    /// The refreshed user is in; `mayRename` when the account can still choose its nickname.
    std::function<void(const QString& platformAvatar, bool mayRename)> gotInfo;
};

/// Signs a person in with a QQ, WeChat or Weibo account.
namespace OtherLoginTool {

/// A type other than the three platforms does nothing.
void loginWithType(LoginType type, const SocialSignIn& callbacks);
/// Withdraws every platform's authorisation.
void logout();
QString getLoginUrl(LoginType type);
SocialPlatform typeWithRVLoginType(LoginType type);
bool isWXAppInstalled();
void openWXApp();

}  // namespace OtherLoginTool
}  // namespace rovane
