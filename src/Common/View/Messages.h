#pragma once

#include "Common/Model/CommonFunc.h"
#include "Ui/Tip.h"

/// The messages that show over one view.
namespace rovane::CommonFunc {

/// For a second, without taking touches.
void showTip(const QString& text, View* view, Tip::Position position = Tip::Position::Bottom,
             Duration duration = 1s);
inline constexpr Duration kMessageShown = 2s;

/// In the middle, for `kMessageShown`, in place of the view's progress overlay.
void showMessage(const QString& text, View* view);
/// A spinner that covers the view until `clearAllMessages` or `showMessage`.
void showLoadingMessage(const QString& text, View* view);
void clearAllMessages(View* view);

}  // namespace rovane::CommonFunc
