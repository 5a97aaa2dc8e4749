#pragma once

#include "Common/View/JYMaskView.h"
#include "Ui/ImageView.h"

namespace rovane {

/// The first-use guides of the portrait room, shown once per installation: the guard entry, then the
/// audio switch. A tap, or a drag when it ends, moves on; after the second the guide is gone.
class MPReadingView : public View {
public:
    static bool shouldShowReading();

    /// Remembers at once that the guides were shown, so that leaving the room meanwhile does not bring
    /// them back.
    MPReadingView();

    void showNext();
    int tapCount() const { return tapCount_; }
    QString picture() const { return readingImageView_->picture(); }

protected:
    void layoutChildren() override;

private:
    void showFirstGuide();
    void showSecondGuide();

    JYMaskView* guideMask_ = add<JYMaskView>();
    ImageView* readingImageView_ = add<ImageView>("mp_shouhu_guide", ContentMode::Center);
    int tapCount_ = 0;
};

}  // namespace rovane
