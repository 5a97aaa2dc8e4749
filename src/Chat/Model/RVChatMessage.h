#pragma once

#include "Records/Json.h"

#include <QColor>

namespace rovane {

/// A viewer whose fan permission reaches this manages the room: its mutes and its notices to viewers.
constexpr qint64 kManagerPermission = 10;

/// One chat line: received from the chat server, or about to be sent.
struct RVChatMessage {
    /// A room manager's name and lines, wherever they show.
    static constexpr QColor managerColour{254, 67, 0};

    QString fromuid;
    /// The received command, with its content decoded.
    QJsonObject dict;
    /// The line to send.
    QString text;
    /// The received line as it came, entity-encoded.
    QString content;
    /// Seconds since 1970, from `time`.
    double recvTime = 0;
    QColor textColor;
    /// Milliseconds since 1970, as text.
    QString time;
    /// Above 0 for a private notice to that user.
    QString toid;
    qint64 permission = 0;
    qint64 intotallist = 0;
    qint64 inweeklist = 0;
    /// The colour-barrage index; 0 for a plain line.
    qint64 msgc = 0;
    bool usexuanzi = false;
    qint32 fullSize = 0;
    qint32 fullMode = 0;
    QColor fullColor = getFullBrgColor(0);
    /// A line of one's own with this set does not count against the colour-barrage allowance.
    qint64 nbro = 0;

    /// Reads a received command; what it lacks keeps its default.
    static RVChatMessage fromJson(const Json& json);

    /// A private notice to one viewer, rather than a line to the room.
    bool isNotice() const { return integerValue(toid) > 0; }

    void setTime(const QString& milliseconds);
    void setMsgc(qint64 index);

    /// The colour of a colour barrage; white for an index that has none.
    static QColor getFullBrgColor(qint64 index);
    /// Chooses, stores and returns the text colour of a received line.
    QColor getBrgColor(bool ownLine);
};

}  // namespace rovane
