#pragma once

#include "App/State/RVPlayerSettings.h"
#include "Platform/Device.h"
#include "Records/RVRoomInfo.h"
#include "Records/RVUser.h"

namespace rovane {

/// The application-wide state: who is signed in, which room is open, and the settings.
class RVGlobalObject : public QObject, public Service<RVGlobalObject> {
public:
    /// Loads the settings and the stored user.
    RVGlobalObject();

    /// After a sign-out it is empty but for the last account and password.
    RVUser user;
    RVPlayerSettings playerSettings;
    /// The room that is being entered or watched.
    std::optional<RVRoomConfig> roomConfig;
    std::shared_ptr<RVRoomInfo> roomInfo;
    /// Whether requests for codes and password sign-ins go through the captcha.
    bool isCaptchaVerify = true;
    /// Whether this is the first start of this version.
    bool isVersionFirst = false;

    bool isLogin() const { return !user.token.isEmpty(); }
    /// Stores the user, and then posts `userSignIn`.
    void signIn(RVUser signedIn);
    /// Signs out, and posts `userSignOut`.
    void resetUserData();
    void saveData();
    void saveLocalConfig();

    NetworkKind netStatus() const { return Device::shared().network(); }

    /// Whether this version is under review by the store.
    bool isReviewed() const { return isReviewed_; }
    void setIsReviewed(bool reviewed);

    /// Whether the mini player is switched off.
    bool suspendClosed() const;
    void setSuspendClosed(bool closed);
    /// Whether sound goes on in the background.
    bool isAppBackPlay() const;
    void setAppBackPlay(bool plays);
    /// Whether entertainment rooms open in the portrait room.
    bool isDrmpDefault() const;
    void setIsDrmpDefault(bool portrait);
    bool isDrmpByGameID(const QString& gameId) const;
    bool isDrmpByGameName(const QString& gameName) const;

private:
    void loadLocalConfig();
    void loadUser();
    void signInBecameInvalid();

    bool isReviewed_ = false;
};

}  // namespace rovane
