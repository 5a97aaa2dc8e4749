#pragma once

#include "Chat/Model/RVNotiModel.h"
#include "Gift/Model/RVFireTool.h"
#include "Platform/Owner.h"

#include <functional>

namespace rovane {

class BarrageTool;

/// The fireworks of the chat, typed. A room sets the handlers it has and subscribes them in the name of its
/// listening; a handler left unset is not subscribed.
struct FireworkCommands {
    /// "firebro" of the room that the chat is in: a firework lit here, counting down to its explosion.
    std::function<void(const RVFireWorkModel& firework)> lit;
    /// "firebro" of another room, or "wwfirebro": a firework lit elsewhere, for the notice strip.
    std::function<void(const RVNotiModel& notice)> litElsewhere;
    /// "Level.FwList": the firework of the sender `uid` bursts.
    std::function<void(const QString& uid)> exploded;
    /// "Level.FwGet": someone won a share of a firework.
    std::function<void(const RVFireWorkResult& reward)> rewarded;

    void subscribe(BarrageTool& chat, const Owner& listening) const;
};

}  // namespace rovane
