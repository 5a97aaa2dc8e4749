#pragma once

#include "Ui/View.h"

namespace rovane {

class ImageView;
class JYMaskView;

/// The overlay of the first room ever entered: it dims the room but for the rank tab, and explains that
/// tab. A tap or a drag anywhere removes it.
class GuideReadingView : public View {
public:
    GuideReadingView();

    /// Counts a room's entry: true for the first room ever entered, which the guide is for.
    static bool isDue();

    /// Where the rank tab lies in the room, which the guide covers whole.
    void setRankTab(const QRectF& rankTab);

protected:
    void layoutChildren() override;

private:
    JYMaskView* guideMask_;
    ImageView* channelView_;
};

}  // namespace rovane
