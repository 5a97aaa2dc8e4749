#pragma once

#include "Platform/Scope.h"

#include <QString>

#include <functional>

namespace rovane {

/// The platforms as the social kit numbers them.
enum class SocialPlatform { None = 0, Weibo = 1, WeChat = 997, QQ = 998 };

/// A person as a social platform knows them, with the credential it gave this app.
struct SocialUser {
    QString uid;
    QString accessToken;
    QString avatarUrl;
};

/// The kit that signs a person in with a social platform's account.
class SocialKit : public Service<SocialKit> {
public:
    /// What `fetchUser` reports; only `Success` carries a user.
    enum class State { Success = 1, Failure = 2, Cancelled = 3 };

    virtual ~SocialKit() = default;

    /// Leads the person through the platform's authorisation.
    virtual void fetchUser(SocialPlatform platform, std::function<void(State, const SocialUser&)> done) = 0;
    virtual bool isAuthorized(SocialPlatform platform) const = 0;
    virtual void cancelAuthorization(SocialPlatform platform) = 0;
    virtual bool isAppInstalled(SocialPlatform platform) const = 0;
    /// Brings the platform's own app to the front.
    virtual void openApp(SocialPlatform platform) = 0;
};

}  // namespace rovane
