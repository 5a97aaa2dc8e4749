#include "Gift/Model/WaitingFireworks.h"

namespace rovane {
namespace {

auto byUid(const QString& uid) {
    return [uid](const RVFireWorkModel& firework) { return firework.uid == uid; };
}

bool eraseFirst(std::vector<RVFireWorkModel>& list, const QString& uid) {
    const auto found = std::find_if(list.begin(), list.end(), byUid(uid));
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

}  // namespace

bool WaitingFireworks::add(const RVFireWorkModel& firework) {
    if (std::any_of(waiting_.begin(), waiting_.end(), byUid(firework.uid)))
        return false;
    waiting_.push_back(firework);
    resetPage();
    return true;
}

bool WaitingFireworks::remove(const QString& uid) {
    const bool fromWaiting = eraseFirst(waiting_, uid);
    const bool fromCountedOut = eraseFirst(countedOut_, uid);
    if (fromWaiting)
        resetPage();
    return fromWaiting || fromCountedOut;
}

std::optional<RVFireWorkModel> WaitingFireworks::find(const QString& uid) const {
    for (const auto* list : {&waiting_, &countedOut_}) {
        const auto found = std::find_if(list->begin(), list->end(), byUid(uid));
        if (found != list->end())
            return *found;
    }
    return std::nullopt;
}

void WaitingFireworks::tick() {
    for (auto firework = waiting_.rbegin(); firework != waiting_.rend(); ++firework) {
        if (--firework->lefttime > 0)
            continue;
        countedOut_.push_back(*firework);
        waiting_.erase(std::next(firework).base());
        resetPage();
        return;
    }
}

void WaitingFireworks::clear() {
    waiting_.clear();
    countedOut_.clear();
    current_ = 0;
}

const RVFireWorkModel* WaitingFireworks::currentModel() const {
    return current_ > 0 ? &waiting_[current_ - 1] : nullptr;
}

void WaitingFireworks::showNext() {
    if (!isEmpty())
        current_ = current_ % total() + 1;
}

void WaitingFireworks::showPrevious() {
    if (!isEmpty())
        current_ = current_ > 1 ? current_ - 1 : total();
}

void WaitingFireworks::resetPage() {
    // Every change of the list shows its first page again.
    current_ = isEmpty() ? 0 : 1;
}

}  // namespace rovane
