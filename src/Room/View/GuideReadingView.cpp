#include "Room/View/GuideReadingView.h"

#include "Common/View/JYMaskView.h"
#include "Room/Model/RoomTips.h"
#include "Ui/ImageView.h"

namespace rovane {
namespace {

constexpr double kWindowRadius = 4;
/// The picture's size and its distance from the top, for a screen 375 points across.
constexpr QSizeF kPictureSize{288, 135};
constexpr double kPictureTop = 270;
constexpr double kDesignWidth = 375;

}  // namespace

bool GuideReadingView::isDue() {
    return RVSettings::shared().checkEnterTimesForKey(kRoomEntries) == 1;
}

GuideReadingView::GuideReadingView()
    : guideMask_(add<JYMaskView>()), channelView_(guideMask_->add<ImageView>("ic_tongyong_paihangbang")) {
    setAccessibleName("新手引导");
    channelView_->setContentMode(ContentMode::Fill);
    guideMask_->onTap([this] { dispose(); });
    guideMask_->onPan([this](const Drag& drag) {
        if (drag.phase == Drag::Phase::Began)
            dispose();
    });
}

void GuideReadingView::setRankTab(const QRectF& rankTab) {
    guideMask_->reset();
    guideMask_->addTransparentRoundedRect(rankTab, kWindowRadius);
}

void GuideReadingView::layoutChildren() {
    place(guideMask_).fill();
    const double scale = width() / kDesignWidth;
    place(channelView_)
        .size(kPictureSize.width() * scale, kPictureSize.height() * scale)
        .centerX()
        .top(kPictureTop * scale);
}

}  // namespace rovane
