#include "Common/View/Messages.h"

#include "Ui/ProgressOverlay.h"

namespace rovane::CommonFunc {

void showTip(const QString& text, View* view, Tip::Position position, Duration duration) {
    Tip::show(view, text, position, duration);
}

void showMessage(const QString& text, View* view) {
    clearAllMessages(view);
    if (text.isEmpty())
        return;
    auto* overlay = ProgressOverlay::show(view, text, ProgressOverlay::Mark::None);
    // There is nothing to wait for, so the person may go on at once.
    overlay->setTouchPolicy(View::TouchPolicy::Ignores);
    overlay->hideAfter(kMessageShown);
}

void showLoadingMessage(const QString& text, View* view) {
    ProgressOverlay::show(view, text, ProgressOverlay::Mark::Spinner);
}

void clearAllMessages(View* view) {
    ProgressOverlay::clear(view);
}

}  // namespace rovane::CommonFunc
