#pragma once

#include "Records/Json.h"

#include <optional>

namespace rovane {

/// What the room's activity pages start with: the room's current activity, as the server gives it, and
/// the room as the pages know it.
struct RoomActivity {
    /// The first of the room's activities; none when it has none.
    std::optional<QJsonObject> activity;
    /// "roomid", "channelId" and "gameId", each empty when unknown.
    QJsonObject room;

    static RoomActivity fromReply(const Json& reply, const QString& roomId, const QString& gameId);
    /// The banner's page; empty when the activity has none.
    QString bannerAddress() const;
};

class BarrageTool;

/// A command of the chat that goes to the room's activity pages as it came, or comes from them to go to
/// the chat: the pages read and write it themselves.
struct ActivityMessage {
    QJsonObject command;

    /// Sends a page's command to the room's chat, as a command of the room or, `asActivity`, as one of the
    /// activities.
    bool send(BarrageTool& chat, bool asActivity) const;
};

}  // namespace rovane
