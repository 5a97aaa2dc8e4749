#include "Room/View/Portrait/MPReadingView.h"

#include "App/State/RVSettings.h"

namespace rovane {
namespace {

constexpr DeviceSetting<bool> kShown{"mp_reading_show", false};
constexpr QSize kGuardPictureSize{278, 135};
constexpr QPoint kGuardPictureAt{10, 100};
constexpr QRect kGuardHole{10, 76, 64, 24};
constexpr QSize kAudioPictureSize{406, 158};
constexpr int kAudioPictureBottom = 56;
constexpr int kAudioHoleSide = 40;
constexpr int kAudioHoleLeft = 2;
constexpr int kAudioHoleFromBottom = 48;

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
    guideMask_->addTransparentRoundedRect(kGuardHole, kGuardHole.height() / 2.0);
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
    const int holeTop = Metrics::screenLongSide - kAudioHoleFromBottom;
    guideMask_->addTransparentRoundedRect(QRectF(kAudioHoleLeft, holeTop, kAudioHoleSide, kAudioHoleSide),
                                          kAudioHoleSide / 2.0);
    setNeedsLayout();
}

void MPReadingView::layoutChildren() {
    place(guideMask_).fill();
    if (tapCount_ == 0) {
        place(readingImageView_)
            .size(kGuardPictureSize.width(), kGuardPictureSize.height())
            .left(kGuardPictureAt.x())
            .top(kGuardPictureAt.y());
    } else {
        place(readingImageView_)
            .size(kAudioPictureSize.width(), kAudioPictureSize.height())
            .centerX()
            .bottom(kAudioPictureBottom);
    }
}

}  // namespace rovane
