#pragma once

#include "Platform/Scope.h"
#include "Ui/ActionSheet.h"

#include <QPointer>

#include <deque>

namespace rovane {

/// Stands in for a kit that the desktop lacks: it says so, and the person picks the outcome. As with the
/// phone's own prompts, one shows at a time: a sheet asked for while another is up waits until that one
/// has gone, however it went.
class StandInSheets : public QObject, public Service<StandInSheets> {
public:
    /// Gives the sheet's ticket. `shown` runs when the sheet comes on screen, which may be later.
    int show(const QString& kit, std::vector<Choice> outcomes, Action cancelled, Action shown = {});
    /// The kit no longer waits for an answer: its sheet goes, or never comes, and reports nothing.
    void withdraw(int ticket);

private:
    struct Waiting {
        int ticket = 0;
        QString kit;
        std::vector<Choice> outcomes;
        Action cancelled;
        Action shown;
    };

    void showNext();

    std::deque<Waiting> waiting_;
    QPointer<Popup> shown_;
    int shownTicket_ = 0;
    int lastTicket_ = 0;
};

inline int showStandInSheet(const QString& kit, std::vector<Choice> outcomes, Action cancelled = {},
                            Action shown = {}) {
    return StandInSheets::shared().show(kit, std::move(outcomes), std::move(cancelled), std::move(shown));
}

}  // namespace rovane
