#pragma once

#include "Gift/Model/RVFireTool.h"

#include <optional>

namespace rovane {

/// The fireworks lit in a room and not yet exploded, and the one of them on show. A firework whose
/// count-down has run out is kept aside, so that its explosion still finds it.
class WaitingFireworks {
public:
    /// False, and nothing changes, when one with the same uid already waits.
    bool add(const RVFireWorkModel& firework);
    /// Removes the first waiting and the first counted-out firework with the uid; false when neither was.
    bool remove(const QString& uid);
    /// Among the waiting ones first, then the counted-out ones.
    std::optional<RVFireWorkModel> find(const QString& uid) const;
    /// One second passes: counting from the last, each loses a second, until the first that runs out; that
    /// one is set aside and the rest wait for the next second.
    void tick();
    void clear();

    const std::vector<RVFireWorkModel>& waiting() const { return waiting_; }
    bool isEmpty() const { return waiting_.empty(); }
    int total() const { return int(waiting_.size()); }
    /// 1 to `total`, or 0 while none waits.
    int current() const { return current_; }
    /// The firework on show, or none while none waits.
    const RVFireWorkModel* currentModel() const;
    /// Shows the next one, after the last the first.
    void showNext();
    void showPrevious();

private:
    void resetPage();

    std::vector<RVFireWorkModel> waiting_;
    std::vector<RVFireWorkModel> countedOut_;
    int current_ = 0;
};

}  // namespace rovane
