#pragma once

#include "Platform/Owner.h"
#include "Platform/Scope.h"

#include <QThreadPool>

namespace rovane {

/// Runs decoding and disk-heavy work off the main thread.
class Background : public QObject, public Service<Background> {
public:
    Background() { pool_.setMaxThreadCount(kThreads); }
    ~Background() override {
        pool_.clear();
        pool_.waitForDone();
    }

    /// `work` must use nothing but what it captured by value. `done` gets its result on the main thread.
    template <class Work, class Done>
    static void run(Owner owner, Work work, Done done) {
        Background& self = shared();
        const quint64 job = self.nextJob_++;
        auto result = std::make_shared<std::invoke_result_t<Work>>();
        // Kept here, so that what `done` captured is destroyed on the main thread.
        self.completions_[job] = [owner = std::move(owner), done = std::move(done), result] {
            if (owner.isAlive())
                done(std::move(*result));
        };
        self.pool_.start([&self, job, work = std::move(work), result] {
            *result = work();
            QMetaObject::invokeMethod(&self, [&self, job] { self.completions_.extract(job).mapped()(); });
        });
    }

    bool isIdle() const { return completions_.empty(); }

private:
    static constexpr int kThreads = 2;

    QThreadPool pool_;
    std::unordered_map<quint64, Action> completions_;
    quint64 nextJob_ = 0;
};

}  // namespace rovane
