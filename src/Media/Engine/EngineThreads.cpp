#include "Media/Engine/EngineThreads.h"

#include <malloc.h>

namespace rovane::media {
namespace {

/// A player frees megabytes of pictures and packets at its end, and the C library keeps freed memory in its
/// heaps for the next allocation: after a few rooms the process held 10 to 25 MB more than it used, by
/// chance of where each heap's free blocks lay. Under the address sanitizer the memory is the sanitizer's,
/// and the C library's heaps hold only its own leftovers: trimming them there, while another engine's
/// thread ended, crashed inside the C library now and then.
void giveBackFreedMemory() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    malloc_trim(0);
#endif
}

}  // namespace

EngineThreads& EngineThreads::shared() {
    static EngineThreads threads;
    return threads;
}

EngineThreads::~EngineThreads() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return running_.empty(); });
    joinEnded();
}

void EngineThreads::launch(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    joinEnded();
    const int ticket = nextTicket_++;
    running_.emplace(ticket, std::thread([this, ticket, work = std::move(work)]() mutable {
                         work();
                         work = nullptr;  // the engine, unless its player still holds it
                         giveBackFreedMemory();
                         std::lock_guard lock(mutex_);
                         ended_.push_back(std::move(running_.extract(ticket).mapped()));
                         changed_.notify_all();
                     }));
}

int EngineThreads::running() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(running_.size());
}

bool EngineThreads::waitUntilAllEnded(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    const bool done = changed_.wait_for(lock, limit, [&] { return running_.empty(); });
    joinEnded();
    return done;
}

void EngineThreads::joinEnded() {
    for (std::thread& thread : ended_)
        thread.join();
    ended_.clear();
}

}  // namespace rovane::media
