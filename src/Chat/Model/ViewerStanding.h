#pragma once

#include "Records/Json.h"

namespace rovane {

/// The viewer's standing in the room whose chat it is in: whether the viewer follows the anchor, the fans
/// permission and level there, and the mascot emoticons it may send. The room's session keeps it, from the
/// API's answer and the chat's; views read it there.
struct ViewerStanding {
    /// A fans permission of this much is the anchor's own, which may name managers.
    static constexpr qint64 kAnchorPermission = 40;

    /// The viewer's numbers in the chat.
    QString uid;
    QString gid;
    /// The name that the chat knows the viewer by, as it greets the viewer.
    QString nickname;
    bool followed = false;
    /// As the chat server numbers it; 10 or more is a manager, 40 the anchor.
    qint64 fansPermission = 0;
    /// The mascot emoticons that the viewer may send, one bit each.
    qint64 mascots = 0;
    /// As the chat tells it; empty until it has.
    QString fansLevel;

    bool isManager() const;
    bool isFan() const { return fansLevel.toInt() >= 1; }

    /// What the chat's answer to the sign-in tells: the permission, the mascots and the name, where it
    /// tells them. The anchor's permission unlocks every mascot.
    void readSignInAnswer(const Json& answer);
    /// A "Level.Fans" command: the viewer's fans level in the room.
    void readFansLevel(const Json& command);
};

}  // namespace rovane
