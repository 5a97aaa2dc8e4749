#pragma once

#include "Platform/Scope.h"
#include "Records/RVUser.h"

#include <QObject>

#include <functional>

namespace rovane {

/// How the signed-in user changes hands.
enum class UserSwitch { SignIn, SignOut };

/// Who is signed in. The user is stored, its secrets apart from the rest, and read again at the next start.
/// Views read the user here; each field is changed by the one feature that owns it.
class RVSession : public QObject, public Service<RVSession> {
    Q_OBJECT

public:
    /// Reads the stored user.
    RVSession();

    /// After a sign-out it is empty but for the last account and password.
    const RVUser& user() const { return user_; }
    bool isLogin() const { return !user_.token.isEmpty(); }

    /// Stores the user, and then posts `userSignIn`.
    void signIn(RVUser signedIn);
    /// Signs out, and posts `userSignOut`.
    void resetUserData();

signals:
    /// Sent at a sign-in and a sign-out before the new user is stored, and so before `userChanged`: what
    /// belonged to the user who goes, such as the cookies and the cached records, is forgotten here.
    void userSwitching(UserSwitch how);
    void userChanged();

private:
    // Each field of the user has one writer, an operation named for what it changes in the feature that
    // owns the field; they are the only callers of the two changes below.
    friend class AccountProfile;
    friend class Wallet;
    friend class AnchorRecord;
    friend class LastWatched;

    /// Changes the user in place and signals `userChanged` once. What of the change is stored is stored at
    /// once; a change that leaves the stored user as it was writes nothing.
    void updateUser(const std::function<void(RVUser&)>& change);
    /// The same change for this run only: the stored user keeps what it held until the next change that
    /// is stored.
    void updateUserUnsaved(const std::function<void(RVUser&)>& change);

    void saveData() const;
    void loadUser();
    void signInBecameInvalid();

    RVUser user_;
};

}  // namespace rovane
