#pragma once

#include "Network/Barrage/BarrageTool.h"
#include "Platform/Owner.h"
#include "Records/Json.h"

namespace rovane {

/// What the API tells of the viewer in an anchor's chat: what the viewer signs in with, and whether the
/// viewer follows the anchor.
struct ChatViewer {
    ChatSignIn signIn;
    bool followed = false;

    /// From the API's data, with the signed-in user's name (none for a guest) and the configuration's
    /// digest text.
    static ChatViewer fromJson(const Json& data, bool tryLive);
    /// Asks the API, in the name of `owner`: the viewer of an anchor's room, or of a broadcast on trial.
    /// `loaded` hears nullopt when no answer came.
    static void load(const QString& anchorUid, bool tryLive, Owner owner,
                     std::function<void(const std::optional<ChatViewer>& viewer)> loaded);
};

}  // namespace rovane
