#include "Platform/Desktop/StandInSheet.h"

namespace rovane {

int StandInSheets::show(const QString& kit, std::vector<Choice> outcomes, Action cancelled, Action shown) {
    waiting_.push_back({++lastTicket_, kit, std::move(outcomes), std::move(cancelled), std::move(shown)});
    showNext();
    return lastTicket_;
}

void StandInSheets::withdraw(int ticket) {
    std::erase_if(waiting_, [ticket](const Waiting& waiting) { return waiting.ticket == ticket; });
    if (shown_ && shownTicket_ == ticket)
        shown_->dismiss();
}

void StandInSheets::showNext() {
    if (shown_ || waiting_.empty())
        return;
    Waiting next = std::move(waiting_.front());
    waiting_.pop_front();
    shownTicket_ = next.ticket;
    shown_ = ActionSheet::show(QString("桌面模拟 · %1").arg(next.kit), std::move(next.outcomes),
                               {"取消", std::move(next.cancelled)});
    // The next waits for the event loop: the popup is still on its way out when it is destroyed.
    connect(shown_, &QObject::destroyed, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { showNext(); }, Qt::QueuedConnection);
    });
    callIfSet(next.shown);
}

}  // namespace rovane
