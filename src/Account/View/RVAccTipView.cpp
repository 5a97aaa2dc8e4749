#include "Account/View/RVAccTipView.h"

namespace rovane {

RVAccTipView::RVAccTipView(const QString& text) : View(Colors::pageBackground) {
    tipLb_->setText(text);
}

}  // namespace rovane
