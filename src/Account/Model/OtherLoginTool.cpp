#include "Account/Model/OtherLoginTool.h"

#include "Account/Model/AccountProfile.h"
#include "Account/Model/UserTool.h"
#include "App/State/RVSession.h"
#include "Common/Model/ImageLoader.h"
#include "Common/Model/Notifications.h"

#include <QBuffer>

namespace rovane::OtherLoginTool {
namespace {

/// The end of the file name of the platform's default avatar.
constexpr auto kDefaultAvatar = "00/000/0_0000000000.jpg";
constexpr auto kSignInFailed = "登录失败";
constexpr auto kNoNetwork = "登录失败，请检查网络";
constexpr QSize kAvatarSize{200, 200};
constexpr int kJpegQuality = 50;

/// The steps outlive the page that started them: a first sign-in ends on the nickname page even when
/// the login gate has closed.
Owner steps() {
    return &RVSession::shared();
}

template <class Callback, class... Arguments>
void report(const SocialSignIn& callbacks, const Callback& callback, const Arguments&... arguments) {
    if (callback && callbacks.owner.isAlive())
        callback(arguments...);
}

// A failed step withdraws the platforms' authorisations before it tells the caller.

void refused(const SocialSignIn& callbacks, const Json& reply) {
    logout();
    report(callbacks, callbacks.error, reply["message"].safeString());
}

void lost(const SocialSignIn& callbacks) {
    logout();
    report(callbacks, callbacks.failed, QString(kNoNetwork));
}

void takeOverAvatar(const QString& address) {
    emit Notifications::shared().updateAvatar(address);
    ImageLoader::shared().load(address, kAvatarSize, steps(), [](const WebImage& image) {
        if (image.frames.empty())
            return;
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.frames.front().toImage().save(&buffer, "JPEG", kJpegQuality);
        UserTool::uploadAvatar(jpeg, false,
                               {.owner = steps(), .success = [](const Json& reply) {
                                    AccountProfile::setAvatar(reply["data"]["avatarUrl"].safeString());
                                }});
    });
}

void tryChangeName(const QString& platformAvatar, const SocialSignIn& callbacks) {
    const auto cannot = [callbacks, platformAvatar](const Json& = {}) {
        report(callbacks, callbacks.gotInfo, platformAvatar, false);
    };
    UserTool::getChangeNameChance({
        .owner = steps(),
        .success =
            [callbacks, platformAvatar](const Json& reply) {
                report(callbacks, callbacks.gotInfo, platformAvatar, reply["data"].safeInteger() > 0);
            },
        .error = cannot,
        .failure = [cannot] { cannot(); },
    });
}

void refreshUser(const QString& platformAvatar, const SocialSignIn& callbacks) {
    UserTool::getUserInfo({
        .owner = steps(),
        .success =
            [callbacks, platformAvatar](const Json&) {
                if (!RVSession::shared().user().avatar.endsWith(kDefaultAvatar))
                    return report(callbacks, callbacks.gotInfo, platformAvatar, false);
                if (!platformAvatar.isEmpty())
                    takeOverAvatar(platformAvatar);
                tryChangeName(platformAvatar, callbacks);
            },
        .error = [callbacks](const Json& reply) { refused(callbacks, reply); },
        .failure = [callbacks] { lost(callbacks); },
    });
}

void loginUser(const SocialUser& platformUser, LoginType type, const SocialSignIn& callbacks) {
    ApiRequest::post(getLoginUrl(type))
        .with("accessToken", platformUser.accessToken)
        .with("openId", platformUser.uid)
        .with("channelID", "iphone")
        .with("appType", static_cast<int>(type))
        .send({
            .owner = steps(),
            .success =
                [platformUser, type, callbacks](const Json& reply) {
                    RVUser user = RVUser::fromJson(reply["data"]);
                    if (user.token.isEmpty()) {
                        logout();
                        return report(callbacks, callbacks.error, QString(kSignInFailed));
                    }
                    user.accessToken = platformUser.accessToken;
                    user.loginType = type;
                    // Stored before it is announced, so that whoever hears of it finds the new user.
                    RVSession::shared().signIn(std::move(user));
                    report(callbacks, callbacks.succeeded, reply);
                    refreshUser(platformUser.avatarUrl, callbacks);
                },
            .error = [callbacks](const Json& reply) { refused(callbacks, reply); },
            .failure = [callbacks] { lost(callbacks); },
        });
}

}  // namespace

void loginWithType(LoginType type, const SocialSignIn& callbacks) {
    const SocialPlatform platform = typeWithRVLoginType(type);
    if (platform == SocialPlatform::None)
        return;
    SocialKit::shared().fetchUser(platform,
                                  [type, callbacks](SocialKit::State state, const SocialUser& user) {
                                      if (state != SocialKit::State::Success) {
                                          logout();
                                          return report(callbacks, callbacks.error, QString(kSignInFailed));
                                      }
                                      loginUser(user, type, callbacks);
                                  });
}

void logout() {
    SocialKit& kit = SocialKit::shared();
    for (const SocialPlatform platform :
         {SocialPlatform::Weibo, SocialPlatform::WeChat, SocialPlatform::QQ}) {
        if (kit.isAuthorized(platform))
            kit.cancelAuthorization(platform);
    }
}

QString getLoginUrl(LoginType type) {
    switch (type) {
    case LoginType::QQ:
        return "auth/openid.qq_login_by_token";
    case LoginType::WeChat:
        return "auth/openid.wx_login_by_token";
    case LoginType::Weibo:
        return "auth/openid.wb_login_by_token";
    case LoginType::Account:
        break;
    }
    return {};
}

SocialPlatform typeWithRVLoginType(LoginType type) {
    switch (type) {
    case LoginType::QQ:
        return SocialPlatform::QQ;
    case LoginType::WeChat:
        return SocialPlatform::WeChat;
    case LoginType::Weibo:
        return SocialPlatform::Weibo;
    case LoginType::Account:
        break;
    }
    return SocialPlatform::None;
}

bool isWXAppInstalled() {
    return SocialKit::shared().isAppInstalled(SocialPlatform::WeChat);
}

void openWXApp() {
    SocialKit::shared().openApp(SocialPlatform::WeChat);
}

}  // namespace rovane::OtherLoginTool
