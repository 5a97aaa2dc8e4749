#pragma once

#include "Media/Engine/Libav.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

namespace rovane::media {

/// Packets between the reader and one decoder. It holds a bounded number; `push` waits for room.
class PacketQueue {
public:
    /// What `pop` hands out: a packet, the end of the stream, or the word to drop what came before.
    struct Item {
        enum class Kind { Packet, Flush, End } kind = Kind::Packet;
        Packet packet;
        /// The packet's time in seconds, or nothing.
        std::optional<double> time;
    };

    explicit PacketQueue(int capacity) : capacity_(capacity) {}

    /// False once the queue is closed.
    bool push(Item item);
    /// From now on a push that waits for room carries out a seek asked for meanwhile: `wanted` says, under
    /// the queue's lock, that one is asked for, and `seek`, unlocked, carries it out and says whether the
    /// reader moved. When it moved, the item is left out, as the seek's flush would drop it, and the push
    /// counts as made; when the seek failed, the push waits on, so that nothing read is lost.
    void seekWhileWaiting(std::function<bool()> wanted, std::function<bool()> seek);
    /// A push that waits asks `wanted` again.
    void wake();
    /// Waits for an item; nothing once the queue is closed. When none comes within `patience`,
    /// `onStarving` runs, unlocked, and the wait goes on.
    std::optional<Item> pop(std::chrono::milliseconds patience, const std::function<void()>& onStarving);
    /// Drops every packet, and tells the decoder to drop what it holds. Gives back what was dropped.
    std::deque<Item> flush();
    void close();

    /// The span of the packets' times, in seconds.
    double bufferedSeconds() const;

private:
    const int capacity_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Item> items_;
    std::function<bool()> seekWanted_;
    std::function<bool()> seek_;
    bool closed_ = false;
};

}  // namespace rovane::media
