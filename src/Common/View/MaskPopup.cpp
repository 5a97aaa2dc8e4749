#include "Common/View/MaskPopup.h"

namespace rovane {
namespace {

constexpr Duration kSlide = 250ms;

}  // namespace

MaskPopup::MaskPopup(const QColor& background) : View(background) {
    hide();
    onTap([] {});
}

MaskPopup::~MaskPopup() {
    if (mask_)
        mask_->dispose();
}

void MaskPopup::showWithDistance(int distance, Qt::Orientation direction, Action completion) {
    if (std::exchange(showing_, true))
        return;
    mask_ = static_cast<View*>(parentWidget())->add<View>();
    // Large enough for either orientation.
    mask_->setFrame({0, 0, Metrics::screenLongSide, Metrics::screenLongSide});
    mask_->onTap([this] { hideWithAnimation(); });
    raise();
    show();
    slideTo(direction == Qt::Vertical ? QPoint(0, distance) : QPoint(distance, 0), kSlide,
            std::move(completion));
}

void MaskPopup::hideWithAnimation(Action completion) {
    if (!std::exchange(showing_, false))
        return;
    mask_->dispose();
    slideTo({}, kSlide, [this, completion = std::move(completion)] {
        hide();
        callIfSet(completion);
    });
    emit hiding();
}

}  // namespace rovane
