#pragma once

#include "Platform/Owner.h"
#include "Records/Json.h"

namespace rovane {

class BarrageTool;

/// A gold egg or a red envelope that the chat announces in a room. The server drives it from state to
/// state; the client only counts the seconds down.
struct RVGoldEggModel {
    enum class Source { Egg, Envelope };
    /// Broken is the egg's end; an envelope that ends is simply gone.
    enum Type { Broken = -1, None = 0, Ready = 1, CountingDown = 2 };

    Source source = Source::Egg;
    int type = None;
    /// Seconds left; never below 0.
    qint64 lefttm = 0;
    qint64 cdendtm = 0;
    qint64 uid = 0;
    /// Whose egg it is, for the tip of a viewer who taps it too early.
    QString nickname;
    QString avatar;

    /// A command of another source gives nothing.
    static std::optional<RVGoldEggModel> fromJson(const Json& json);
    /// The eggs and envelopes of the room's chat, in the name of `listening`.
    static void on(BarrageTool& chat, Owner listening, std::function<void(const RVGoldEggModel&)> handler);

    /// One second less, down to 0; false when none was left.
    bool takeSecond();
    bool canBeTaken() const { return type == Ready || type == CountingDown; }
};

}  // namespace rovane
