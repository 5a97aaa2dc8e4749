#include "Player/View/SlidingPanel.h"

#include "Player/View/PlayerStyles.h"
#include "Ui/Backdrop.h"
#include "Ui/Placement.h"

namespace rovane {
namespace looks = PlayerStyles::SlidingPanel;

SlidingPanel::SlidingPanel(int panelWidth) : panelWidth_(panelWidth) {
    Backdrop::addTo(panel_, looks::panel);
    setTouchPolicy(TouchPolicy::ChildrenOnly);
    onTap([this] { show(false); });
    hide();
}

void SlidingPanel::show(bool shown, bool animated) {
    shown_ = shown;
    setTouchPolicy(shown ? TouchPolicy::Takes : TouchPolicy::ChildrenOnly);
    if (shown) {
        setVisible(true);
        raise();
        panel_->setTranslation({panelWidth_, 0});
    }
    panel_->slideTo(shown ? QPoint() : QPoint(panelWidth_, 0), animated ? 250ms : 0ms, [this] {
        if (!shown_)
            hide();
    });
}

void SlidingPanel::layoutChildren() {
    place(panel_).width(panelWidth_).right().fillHeight();
}

}  // namespace rovane
