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

/// Says the line in the room, with the emoticons that the viewer may send. A line whose text is empty is
/// not sent; false, too, while there is no connection.
bool send(BarrageTool& chat, const RVChatMessage& line);

}  // namespace ChatLines
}  // namespace rovane
