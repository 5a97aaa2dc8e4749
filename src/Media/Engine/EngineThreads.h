#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace rovane::media {

/// Every engine's reading thread, so that one that has ended can be joined and none outlives the program.
class EngineThreads {
public:
    static EngineThreads& shared();
    ~EngineThreads();

    /// Runs `work` on a thread of its own; the work, and what it holds, goes when it ends.
    void launch(std::function<void()> work);
    int running() const;
    bool waitUntilAllEnded(std::chrono::milliseconds limit);

private:
    EngineThreads() = default;
    void joinEnded();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<int, std::thread> running_;
    std::vector<std::thread> ended_;
    int nextTicket_ = 0;
};

}  // namespace rovane::media
