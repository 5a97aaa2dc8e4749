#pragma once

#include "Records/Json.h"

#include <QColor>

namespace rovane {

struct RVChatMessage;

enum class ChatLineKind {
    Chat = 0,
    Gift = 1,
    Welcome = 2,
    Other = 3,
    BlockNotice = 4,
    SignIn = 5,
    Tip = 6,
    FansSign = 7
};

/// One row of a chat list, as the chat told it: what a list lays out, decoded once from its command. The
/// list decides the look; the row says what is shown.
struct ChatRow {
    ChatLineKind kind = ChatLineKind::Other;
    /// Who said or did it: the sender of a line, whom a manager acts on, or the giver of a gift.
    QString senderUid;
    QString senderName;
    /// A line's content, what follows the giver's name in a gift's row, or the whole of a system row.
    QString text;
    /// A line's badges: the sender's level, guard and fans permission.
    qint64 level = 0;
    int guard = 0;
    qint64 permission = 0;
    /// A line's colour or a tip's, where it has one of its own; otherwise the list's.
    QColor color;
    /// The sender's address, which a mute names.
    QString ip;
    /// The greeting's: the room's anchor, whom the viewer (`senderName`) is welcomed to.
    QString anchorName;

    /// A received chat line.
    static ChatRow line(const RVChatMessage& line);
    /// The row that a command of that kind makes: a chat line, a welcome ("notefanslevel", "notevlevel"),
    /// a mute or its lift ("blockusernotify"), a fans' sign-in ("signmsg"). A row of a gift is its
    /// feature's; one of another kind says nothing.
    static ChatRow fromJson(ChatLineKind kind, const Json& command);
    /// The greeting at the chat's sign-in; a viewer without a name is a guest.
    static ChatRow signIn(const QString& viewerName, const QString& anchorName);
    /// A line of the client's own, in a colour.
    static ChatRow tip(const QString& text, const QColor& color);
};

}  // namespace rovane
