#pragma once

#include "Platform/Scope.h"

#include <QObject>

namespace rovane {

/// The application-wide events. Post one with `emit Notifications::shared().needLogin()`.
class Notifications : public QObject, public Service<Notifications> {
    Q_OBJECT

signals:
    /// After every sign-in, registration and phone binding, once the user is stored.
    void userSignIn();
    void userSignOut();
    /// The server no longer accepts the sign-in.
    void userSignInvalid();
    void userRegisterSucceed();
    /// The room on the screen answers these two with the login gate and the binding page.
    void needLogin();
    void needBind();
    void enterRoom(const QString& roomId, bool verscr);
    /// A social sign-in takes the platform's picture over as the new user's avatar.
    void updateAvatar(const QString& address);
    /// A letter or a reply has been sent: the send box reloads.
    void privateLetterNeedRefreshed();
    void changeTheme();
};

}  // namespace rovane
