#pragma once

#include "Platform/Owner.h"
#include "Records/Json.h"

namespace rovane {

class BarrageTool;

/// The likes of a room, as a "like" command tells them: the room's total, the time they span, and the
/// likes of each part of it.
struct LikesHeard {
    qint64 total = 0;
    qint64 tm = 0;
    std::vector<qint64> hits;

    static LikesHeard fromJson(const Json& json);
    /// The likes of the room, in the name of `owner`.
    static void on(BarrageTool& chat, Owner owner, std::function<void(const LikesHeard& likes)> handler);
};

/// The likes of a portrait room: the viewer's own, until they are sent, and the hearts that the likes of
/// the others still have to raise.
class LikeCounter {
public:
    /// One own like.
    void like();
    /// Sends the own likes counted since the last send that went out. Nothing is sent without any, and they
    /// stay counted while the chat is not connected.
    void sendData(BarrageTool& chat);
    /// The likes of the room: their total, and a heart for each like, at most `tm` / 100 + 9.
    void recvData(const LikesHeard& likes);
    /// Takes one of the hearts still to rise; false when there is none.
    bool takeHeart();
    /// A new room: nothing of the last one is sent or raised there.
    void cleanData();

    qint64 hit() const { return hit_; }
    qint64 totalHit() const { return totalHit_; }
    qint64 pendingHearts() const { return pendingHearts_; }

private:
    qint64 hit_ = 0;
    qint64 totalHit_ = 0;
    qint64 pendingHearts_ = 0;
};

}  // namespace rovane
