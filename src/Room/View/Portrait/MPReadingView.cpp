#include "Room/View/Portrait/MPReadingView.h"

#include "App/State/RVSettings.h"
#include "Room/View/RoomStyles.h"

namespace rovane {
namespace {

namespace looks = RoomStyles::Guides;

constexpr DeviceSetting<bool> kShown{"mp_reading_show", false};
}  // namespace

bool MPReadingView::shouldShowReading() {
    return !RVSettings::shared().value(kShown);
}

MPReadingView::MPReadingView() {
    RVSettings::shared().setValue(kShown, true);
    readingImageView_->setTouchPolicy(TouchPolicy::Ignores);
    guideMask_->onTap([this] { showNext(); });
    guideMask_->onPan([this](const Drag& drag) {
        if (drag.phase == Drag::Phase::Ended)
            showNext();
    });
    showFirstGuide();
}

void MPReadingView::showFirstGuide() {
    guideMask_->addTransparentRoundedRect(looks::guardHole, looks::guardHole.height() / 2.0);
    readingImageView_->setAccessibleName("守护引导");
}

void MPReadingView::showNext() {
    ++tapCount_;
    if (tapCount_ != 1)
        return dispose();
    showSecondGuide();
}

void MPReadingView::showSecondGuide() {
    guideMask_->reset();
    readingImageView_->setPicture("mp_audio_guide");
    readingImageView_->setAccessibleName("音频引导");
    // The audio switch sits in the bottom-left corner of the portrait room.
    const int holeTop = Metrics::screenLongSide - looks::audioHoleFromBottom;
    guideMask_->addTransparentRoundedRect(
        QRectF(looks::audioHoleLeft, holeTop, looks::audioHoleSide, looks::audioHoleSide),
        looks::audioHoleSide / 2.0);
    setNeedsLayout();
}

void MPReadingView::layoutChildren() {
    place(guideMask_).fill();
    if (tapCount_ == 0) {
        place(readingImageView_)
            .size(looks::guardPictureSize.width(), looks::guardPictureSize.height())
            .left(looks::guardPictureAt.x())
            .top(looks::guardPictureAt.y());
    } else {
        place(readingImageView_)
            .size(looks::audioPictureSize.width(), looks::audioPictureSize.height())
            .centerX()
            .bottom(looks::audioPictureBottom);
    }
}

}  // namespace rovane
