#include "Media/Engine/PacketQueue.h"

namespace rovane::media {

bool PacketQueue::push(Item item) {
    std::unique_lock lock(mutex_);
    const auto hasRoom = [&] { return static_cast<int>(items_.size()) < capacity_; };
    for (;;) {
        changed_.wait(lock, [&] { return closed_ || hasRoom() || (seekWanted_ && seekWanted_()); });
        if (closed_)
            return false;
        if (hasRoom())
            break;
        lock.unlock();
        const bool moved = seek_();
        lock.lock();
        if (moved)
            return true;
    }
    items_.push_back(std::move(item));
    changed_.notify_all();
    return true;
}

void PacketQueue::seekWhileWaiting(std::function<bool()> wanted, std::function<bool()> seek) {
    std::lock_guard lock(mutex_);
    seekWanted_ = std::move(wanted);
    seek_ = std::move(seek);
}

void PacketQueue::wake() {
    std::lock_guard lock(mutex_);
    changed_.notify_all();
}

std::optional<PacketQueue::Item> PacketQueue::pop(std::chrono::milliseconds patience,
                                                  const std::function<void()>& onStarving) {
    std::unique_lock lock(mutex_);
    const auto ready = [&] { return closed_ || !items_.empty(); };
    if (!changed_.wait_for(lock, patience, ready) && onStarving) {
        lock.unlock();
        onStarving();
        lock.lock();
    }
    changed_.wait(lock, ready);
    if (closed_)
        return std::nullopt;
    Item item = std::move(items_.front());
    items_.pop_front();
    changed_.notify_all();
    return item;
}

std::deque<PacketQueue::Item> PacketQueue::flush() {
    std::lock_guard lock(mutex_);
    std::deque<Item> dropped = std::exchange(items_, {});
    items_.push_back({.kind = Item::Kind::Flush});
    changed_.notify_all();
    return dropped;
}

void PacketQueue::close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    items_.clear();
    changed_.notify_all();
}

double PacketQueue::bufferedSeconds() const {
    std::lock_guard lock(mutex_);
    const auto first = std::ranges::find_if(items_, [](const Item& item) { return item.time.has_value(); });
    const auto last = std::ranges::find_if(items_.rbegin(), items_.rend(),
                                           [](const Item& item) { return item.time.has_value(); });
    if (first == items_.end())
        return 0;
    return std::max(0.0, *last->time - *first->time);
}

}  // namespace rovane::media
