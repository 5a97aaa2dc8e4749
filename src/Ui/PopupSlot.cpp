#include "Ui/PopupSlot.h"

#include "Ui/Popup.h"

namespace rovane {

void PopupSlot::open(const std::function<View*()>& open) {
    const Popup* shown = last_ ? nearest<Popup>(last_.data()) : nullptr;
    if (!shown || shown->isDismissed())
        last_ = open();
}

}  // namespace rovane
