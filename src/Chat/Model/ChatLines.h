#pragma once

#include "Chat/Model/RVChatMessage.h"
#include "Platform/Owner.h"

namespace rovane {

class BarrageTool;

/// The room's chat lines, as the chat server sends and takes them.
namespace ChatLines {

/// The most of a received line that is shown, in UTF-16 code units: more than a chat list shows in a screen.
/// The rest of a longer line is dropped, so that a line cannot hold up the lists and the flying lines.
inline constexpr qsizetype kLongestShownLine = 500;

/// A received line, its content decoded and cut to `kLongestShownLine`. A plain line takes the colour of its
/// sender; `viewerUid` is the viewer's in the chat, whose own lines have a colour of their own.
RVChatMessage received(const QJsonObject& command, const QString& viewerUid);

/// The received lines of the room, decoded, in the name of `owner`. A private notice is a line too, with
/// its `toid` set.
void on(BarrageTool& chat, Owner owner, std::function<void(const RVChatMessage& line)> handler);

/// Says the line in the room, with those of its emoticons that are among the viewer's `mascots`. A line
/// whose text is empty is not sent; false, too, while there is no connection.
bool send(BarrageTool& chat, const RVChatMessage& line, qint64 mascots);
/// A manager's notice to the one viewer `toId`; an empty text is not sent.
bool sendNotice(BarrageTool& chat, const QString& text, const QString& toId);

/// A manager's mute of a viewer for the day or for ever, or its lift, with the line it was for.
struct Mute {
    int type = 0;
    bool lifted = false;
    QString uid;
    QString ip;
    QString name;
    QString line;
};
bool sendMute(BarrageTool& chat, const Mute& mute);
/// The anchor makes the viewer `uid` one of the room's managers.
bool sendAppointManager(BarrageTool& chat, const QString& uid);

}  // namespace ChatLines
}  // namespace rovane
