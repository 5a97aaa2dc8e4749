#pragma once

#include "Platform/Scope.h"

#include <QImage>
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

/// What a share hands to a platform: a card with a link, or a picture.
struct SocialShare {
    enum class ContentType { Automatic = 0, Image = 2 };

    QString text;
    QString title;
    QString url;
    /// The picture itself, or else the address the kit loads it from.
    QImage image;
    QString imageUrl;
    /// An animated picture's file, which WeChat takes as an emoticon.
    QString emoticonPath;
    ContentType contentType = ContentType::Automatic;
};

/// The share targets as the social kit numbers them.
enum class ShareTarget {
    None = 0,
    QZone = 6,
    Weibo = 1,
    WeChatFriends = 22,
    WeChatMoments = 23,
    QQFriends = 24
};

/// The kit that signs a person in with a social platform's account, and shares to the platforms.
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
    /// Hands the share to the platform; `changed` hears each of its states, 1 for success, else the
    /// platform's failure or cancellation.
    virtual void share(ShareTarget target, const SocialShare& share,
                       std::function<void(int state)> changed) = 0;
};

}  // namespace rovane
