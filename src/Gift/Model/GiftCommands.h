#pragma once

#include "Platform/Owner.h"
#include "Records/Json.h"

namespace rovane {

class BarrageTool;

/// The gifts that the room's chat tells of.
namespace GiftCommands {

/// The line that tells of a gift, from the "data" of its command.
QString giftText(const Json& data);

/// The command as the room shows it: in the room of a man the one gift for a girlfriend is its
/// counterpart.
QJsonObject dressedForAnchor(const QJsonObject& command, bool anchorIsMan);

/// The gifts given in the room, dressed for the anchor of the current room, in the name of `owner`. A
/// command without its "data" tells of no gift.
void on(BarrageTool& chat, Owner owner, std::function<void(const QJsonObject& command)> handler);

}  // namespace GiftCommands
}  // namespace rovane
