#pragma once

#include "Ui/View.h"

#include <QPointer>

#include <functional>

namespace rovane {

/// One card at a time for one asker, such as a page or a chat command: what it asks for while its last
/// card still shows is dropped, so that a flood of asks covers the screen with one card, not hundreds.
class PopupSlot {
public:
    /// Calls `open` unless the card that it opened last still shows. `open` gives the view that it showed
    /// in a popup, or null.
    void open(const std::function<View*()>& open);

private:
    QPointer<View> last_;
};

}  // namespace rovane
